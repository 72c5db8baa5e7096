/*
 * Keeps the program's forms in three static lists (every live form, visible forms in the order
 * shown, forms whose modal show is running) and drives each form's lifetime: load runs once, show
 * records the form as the active window, raises resize and activate and focuses the first tab
 * stop, and showModal picks an owner, places the form and hands over to the backend's loop. Focus
 * moves all go through moveFocus, which finishes the leaving control before the new one's
 * GotFocus, defers a move asked for during a keystroke and lets a LostFocus handler redirect the
 * move. State changes are reported to the backend.
 */
#include "Form.h"

#include <algorithm>

#include "Backend.h"
#include "Guard.h"
#include "RuntimeError.h"

namespace plat {

namespace {
// The forms whose modal show is running, the innermost last.
std::vector<Form*>& modalForms() {
    static std::vector<Form*> forms;
    return forms;
}
// Visible forms in the order they were shown: the last is the active window.
std::vector<Form*>& shownForms() {
    static std::vector<Form*> forms;
    return forms;
}
std::vector<Form*>& registry() {
    static std::vector<Form*> forms;
    return forms;
}
}  // namespace

const std::vector<Form*>& Form::all() { return registry(); }

[[noreturn]] void raiseSubscriptOutOfRange(const std::string& name, int index) {
    throw RuntimeError(ErrorCode::SubscriptOutOfRange,
                       "El subíndice está fuera del intervalo (" + name + "(" + std::to_string(index) + "))");
}

Form::Form(std::string name) : name_(std::move(name)) { registry().push_back(this); }

// The backend hears of the destruction first; then the form leaves the registry and the shown
// list, so a walk of Form::all no longer meets it.
Form::~Form() {
    backend().formDestroyed(*this);
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    std::erase(shownForms(), this);
}

void Form::attach(Control* c) { controls_.push_back(c); }

// Every focus pointer naming c is cleared, so no pending, redirected or deferred move can land on
// a detached control.
void Form::detach(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (active_ == c) active_ = nullptr;
    if (leaving_ == c) leaving_ = nullptr;
    if (redirect_ == c) redirect_ = nullptr;
    if (afterKey_ == c) afterKey_ = nullptr;
}

// Keys may nest: only the outermost keyFinished moves the focus. With two keyStarted calls, the
// first keyFinished leaves the count at 1 and returns; the second reaches 0 and focuses afterKey_.
void Form::keyFinished() {
    if (--keysInProgress_ > 0 || !afterKey_) return;
    Control* target = afterKey_;
    afterKey_ = nullptr;
    moveFocus(target);
}

void Form::setCaption(const std::string& c) {
    caption_ = c;
    backend().formChanged(*this);
}

void Form::move(int left, int top, int width, int height) {
    // Resize fires only when the size changed on a loaded form; moving to a new left and top with
    // the same size only notifies the backend.
    const bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    backend().formChanged(*this);
    if (resized && loaded_) guard(on.resize);
}

// With a frame, a form 9720 wide has a client width of 9600; a form narrower than its frame gives
// 0, never a negative width.
int Form::scaleWidth() const { return std::max(0, width_ - (borderless ? 0 : kFrameWidth)); }
int Form::scaleHeight() const { return std::max(0, height_ - (borderless ? 0 : kFrameHeight)); }

void Form::setWindowState(int s) {
    if (s == windowState_) return;
    windowState_ = s;
    backend().formChanged(*this);
    if (loaded_) guard(on.resize);
}

void Form::setMousePointer(int p) {
    mousePointer_ = p;
    backend().mousePointerChanged(p);
}

// The flag is set before the event so that a load or show called from inside the handler does not
// run it a second time.
void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    guard(on.load);
}

void Form::show() {
    load();
    if (visible_) return;
    visible_ = true;
    shownForms().push_back(this);
    backend().formChanged(*this);
    guard(on.resize);
    guard(on.activate);
    // active_ survives a hide, so a form shown again keeps its focused control; only a form with
    // none (first show, or after unload) gets its first tab stop.
    if (!active_) {
        Control* first = nextInTabOrder(nullptr);
        if (first) moveFocus(first);
    }
}

void Form::showModal() {
    std::vector<Form*>& shownModally = modalForms();
    modal_ = true;
    owner_ = nullptr;
    // The owner is the innermost visible modal form other than this one; failing that, the most
    // recently shown form.
    for (auto f = shownModally.rbegin(); f != shownModally.rend() && !owner_; ++f)
        if ((*f)->isVisible() && *f != this) owner_ = *f;
    // Over a window shown modelessly (the main menu), the form belongs to the active one.
    if (!owner_)
        for (auto f = shownForms().rbegin(); f != shownForms().rend() && !owner_; ++f)
            if (*f != this) owner_ = *f;
    // Placement applies only when the form is not yet visible. Centring example: owner at left
    // 1000, width 9720, form width 4720 gives left 1000 + 2500 = 3500, clamped to 0 when the form
    // is wider.
    if (owner_ && !visible_ && coversOwner)
        move(owner_->left(), owner_->top(), owner_->width(), owner_->height());
    else if (owner_ && !visible_)
        move(std::max(0, owner_->left() + (owner_->width() - width_) / 2), std::max(0, owner_->top() + (owner_->height() - height_) / 2));
    // The loop may be left by an exception (a scripted run ending inside it).
    struct Running {
        Form& form;
        std::vector<Form*>& stack;
        // Runs on a normal return and on an exception alike, taking the form off the modal stack
        // and clearing its modal flag and owner.
        ~Running() {
            std::erase(stack, &form);
            form.modal_ = false;
            form.owner_ = nullptr;
        }
    } running{*this, shownModally};
    show();
    // A load, resize or activate handler may already have hidden the form; then no modal loop
    // runs.
    if (!visible_) return;
    // Pushed before the loop, so a form shown modally from inside it finds this one as its owner.
    shownModally.push_back(this);
    backend().runModal(*this);
}

void Form::hide() {
    if (!visible_) return;
    visible_ = false;
    std::erase(shownForms(), this);
    backend().formChanged(*this);
}

bool Form::unload() {
    if (!loaded_) {
        hide();
        return true;
    }
    bool cancel = false;
    // A handler may set cancel; the form then stays loaded and unload reports false.
    guard([&] { if (on.queryUnload) on.queryUnload(cancel, vbFormCode); });
    if (cancel) return false;
    guard(on.unload);
    loaded_ = false;
    active_ = nullptr;
    hide();
    return true;
}

// Same steps as unload with the frame's unload mode, but no check of loaded_ and no result: a
// cancel simply leaves the window open.
void Form::userClose() {
    bool cancel = false;
    guard([&] { if (on.queryUnload) on.queryUnload(cancel, vbFormControlMenu); });
    if (cancel) return;
    guard(on.unload);
    loaded_ = false;
    active_ = nullptr;
    hide();
}

void Form::userMoved(int left, int top) {
    left_ = left;
    top_ = top;
}

Control* Form::find(const std::string& name, int index) const {
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

bool Form::moveFocus(Control* target) {
    if (!target || !target->canFocus()) return false;
    if (keysInProgress_ > 0) {
        afterKey_ = target;
        return false;
    }
    if (leaving_) {
        // A LostFocus handler moves the focus itself: the pending move is dropped and this one
        // completes once the handler has returned.
        redirect_ = target;
        ++focusMoves_;
        return false;
    }
    Control* from = active_;
    if (from == target) return true;
    if (from) {
        // Unfinished typing or a cancelled Validate keeps the focus where it is; if LostFocus
        // moved the focus itself, the result tells whether it ended on target.
        if (!from->finishTyping() || !from->raiseValidate()) return false;
        if (!leave(*from)) return active_ == target;
    }
    // Checked again because the leaving control's handlers may have made the target unable to take
    // the focus.
    if (!target->canFocus()) return false;
    active_ = target;
    ++focusMoves_;
    backend().focusChanged(*this);
    target->raiseGotFocus();
    // GotFocus may move the focus on, so the result is read after it.
    return active_ == target;
}

bool Form::leave(Control& from) {
    // leave's own increment sets a baseline; a moveFocus from inside LostFocus bumps it again.
    // E.g. before is 5, the handler asks for x, the count becomes 6 and x becomes active.
    const unsigned long before = ++focusMoves_;
    leaving_ = &from;
    redirect_ = nullptr;
    from.raiseLostFocus();
    leaving_ = nullptr;
    if (focusMoves_ == before) return true;
    Control* again = redirect_;
    redirect_ = nullptr;
    // Only the last target asked for inside the handler is used; if it cannot take the focus,
    // active_ stays on from.
    if (again && again->canFocus()) {
        active_ = again;
        backend().focusChanged(*this);
        again->raiseGotFocus();
    }
    return false;
}

bool Form::finishActive() {
    // With nothing active, or a leave or keystroke already under way, there is nothing to finish
    // and the caller may go on.
    if (!active_ || leaving_ || keysInProgress_ > 0) return true;
    Control& from = *active_;
    return from.finishTyping() && from.raiseValidate() && leave(from);
}

void Form::focusLost(Control* c) {
    if (active_ == c) active_ = nullptr;
}

Control* Form::nextInTabOrder(Control* from, bool backwards) const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->tabStop() && c->canFocus() && c->kind() != Kind::PictureBox && !c->covered()) order.push_back(c);
    // The stable sort keeps creation order among controls with equal tab indexes.
    std::stable_sort(order.begin(), order.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), from);
    // A from outside the order (null or ineligible) starts at the first control, or the last going
    // backwards; both ends wrap around.
    if (it == order.end()) return backwards ? order.back() : order.front();
    if (backwards) return it == order.begin() ? order.back() : *(it - 1);
    ++it;
    return it == order.end() ? order.front() : *it;
}

void Form::userTab(Control* from, bool backwards) {
    if (Control* next = nextInTabOrder(active_ ? active_ : from, backwards)) moveFocus(next);
}

}  // namespace plat
