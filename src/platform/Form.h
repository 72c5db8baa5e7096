#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Control.h"

namespace plat {

enum MousePointer { vbDefault = 0, vbHourglass = 11 };
enum WindowState { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };
// Why a form is closing: the user closed its frame, or code unloaded it.
enum UnloadMode { vbFormControlMenu = 0, vbFormCode = 1 };

struct FormEvents {
    std::function<void()> load, resize, activate;
    std::function<void(bool& cancel, int unloadMode)> queryUnload;
    std::function<void()> unload;
};

// A window: a tree of named controls placed in twips, shown modelessly or modally.
class Form {
public:
    explicit Form(std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);

    // Outer bounds in twips; the client area is what the frame leaves.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);
    void move(int left, int top) { move(left, top, width_, height_); }
    int scaleWidth() const;
    int scaleHeight() const;
    static constexpr int kFrameWidth = 120;   // left and right borders together
    static constexpr int kFrameHeight = 435;  // caption bar and borders together
    // A form without border and caption (the splash) has its client area as its bounds.
    bool borderless = false;
    // Shown modally, the form is centred over its owner, or takes its owner's bounds when it covers it
    // (a window that fills the screen opens in the place of the window it comes from).
    bool coversOwner = false;

    int windowState() const { return windowState_; }
    void setWindowState(int s);
    int mousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    std::string picture;  // background picture file, if any

    FormEvents on;

    // Load runs the form's load event once, before the first show (or explicitly).
    void load();
    bool loaded() const { return loaded_; }
    void show();
    // Shows the form modally; returns when it is hidden or unloaded.
    void showModal();
    void hide();
    // Unloads by code: QueryUnload (may cancel), Unload, hidden. Returns false when cancelled.
    bool unload();
    // The user closed the window by its frame.
    void userClose();
    // The user or the window manager moved the window there: recorded only, nothing is sent back to
    // the window and no event runs.
    void userMoved(int left, int top);
    bool isVisible() const { return visible_; }
    bool isModal() const { return modal_; }
    // The window a modal form was shown from (the innermost modal form shown then, or else the active
    // window), over which it is centred and to which it belongs while it is shown; null for the first.
    Form* owner() const { return owner_; }

    // Controls in creation order.
    const std::vector<Control*>& controls() const { return controls_; }
    // Lookup by name and index (-1 for a control that is not an array element); null when absent.
    Control* find(const std::string& name, int index = -1) const;

    Control* activeControl() const { return active_; }
    // The focus rule: the current control's Validate (may cancel), its LostFocus, then the new control's
    // GotFocus. When LostFocus moves the focus itself, the pending move is dropped. Returns whether
    // the focus ended on target.
    bool moveFocus(Control* target);
    // Ends what the user is typing into the active control (see Control::finishTyping).
    bool finishTyping() { return !active_ || active_->finishTyping(); }
    void dropTyping() {
        if (active_) active_->dropTyping();
    }
    // Finishes the active control as a Tab out of it would (what is typed, Validate, LostFocus), the
    // focus staying in it: an action about to read the form sees every check, copy and display form
    // that leaving the control makes. False when the control refuses: Validate cancels, or its
    // handlers move the focus (back into it after a message, or elsewhere), the focus then where
    // they put it.
    bool finishActive();
    // The next control in tab order that can take the focus and is not covered; picture boxes (a
    // window's panels and screens) show no focus and are passed by.
    Control* nextInTabOrder(Control* from, bool backwards = false) const;
    // The user's Tab (Shift+Tab backwards) in control `from`, or from the active control when there is one.
    void userTab(Control* from, bool backwards);

    // All forms alive, in creation order (timers, the driver and the backends walk them).
    static const std::vector<Form*>& all();

    // Used by Control.
    void attach(Control* c);
    void detach(Control* c);
    long nextZ() { return ++zTop_; }
    long backZ() { return --zBottom_; }
    void focusLost(Control* c);
    // A key being typed: a focus move asked for by its KeyPress handler waits until the key has gone
    // into the control, as the runtime delivered focus changes after the keystroke.
    void keyStarted() { ++keysInProgress_; }
    void keyFinished();

private:
    // Runs `from`'s LostFocus as the focus leaves it; false when the handler moved the focus itself,
    // which then lands where it asked.
    bool leave(Control& from);

    std::string name_;
    std::string caption_;
    int left_ = 0, top_ = 0, width_ = 9720, height_ = 7035;
    int windowState_ = vbNormal;
    int mousePointer_ = vbDefault;
    bool loaded_ = false;
    bool visible_ = false;
    bool modal_ = false;
    Form* owner_ = nullptr;
    std::vector<Control*> controls_;
    Control* active_ = nullptr;
    // Focus move in progress: the control whose LostFocus runs, and the counter that tells a move
    // made inside it.
    Control* leaving_ = nullptr;
    Control* redirect_ = nullptr;
    unsigned long focusMoves_ = 0;
    int keysInProgress_ = 0;
    Control* afterKey_ = nullptr;
    long zTop_ = 0;
    long zBottom_ = 0;
};

// A control array: elements by index, with or without element 0, loaded at design time (add) or at
// run time (load, which copies the lowest element's properties and leaves the new element hidden).
template <class T>
class ControlArray {
public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
    T& add(int index) {
        auto& slot = elements_[index];
        slot = std::make_unique<T>(form_, name_, index);
        slot->arrayEvents = &on;
        slot->changed();
        return *slot;
    }
    T& load(int index) {
        T& e = add(index);
        if (elements_.size() > 1) e.copyPropertiesFrom(*elements_.begin()->second);
        e.setVisible(false);
        return e;
    }
    void unload(int index) { elements_.erase(index); }
    T& operator[](int index) const;
    T& operator()(int index) const { return (*this)[index]; }
    bool exists(int index) const { return elements_.count(index) != 0; }
    int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    int count() const { return static_cast<int>(elements_.size()); }
    std::vector<int> indexes() const {
        std::vector<int> r;
        for (auto& [i, e] : elements_) r.push_back(i);
        return r;
    }
    const std::string& name() const { return name_; }
    ArrayEvents on;

private:
    Form& form_;
    std::string name_;
    std::map<int, std::unique_ptr<T>> elements_;
};

[[noreturn]] void raiseSubscriptOutOfRange(const std::string& name, int index);

template <class T>
T& ControlArray<T>::operator[](int index) const {
    auto it = elements_.find(index);
    if (it == elements_.end()) raiseSubscriptOutOfRange(name_, index);
    return *it->second;
}

}  // namespace plat
