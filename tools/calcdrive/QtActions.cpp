// The driver's actions on the real Qt widgets (offscreen): keys and mouse clicks synthesized with
// QTest, message boxes answered by clicking their buttons, the script fed from inside Qt's loops.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEventLoop>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <utility>
#include <vector>

#include "Driver.h"
#include "platform/Form.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPrinterDevice.h"

namespace {

QApplication& application() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "calcdrive";
    static char* argv[] = {name, nullptr};
    // Never destroyed: QTest's input devices outlive every static and need it to the end.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

QMessageBox::ButtonRole roleOf(int answer) {
    switch (answer) {
        case plat::vbYes: return QMessageBox::YesRole;
        case plat::vbNo: return QMessageBox::NoRole;
        case plat::vbCancel: return QMessageBox::RejectRole;
        default: return QMessageBox::AcceptRole;
    }
}

// The key a character is typed with, and its text.
void typeChar(QWidget* target, QChar ch) {
    const auto key = static_cast<Qt::Key>(ch.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, target, key, QString(ch), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, target, key, QString(ch), Qt::NoModifier);
}

Qt::Key keyOf(int code) {
    switch (code) {
        case 8: return Qt::Key_Backspace;
        case 9: return Qt::Key_Tab;
        case 13: return Qt::Key_Return;
        case 27: return Qt::Key_Escape;
        case 32: return Qt::Key_Space;
        default: return static_cast<Qt::Key>(code);
    }
}

// Where a click lands: a check box or option button on its indicator, anything else in its middle.
QPoint clickPoint(QWidget* w) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (b && (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b))) {
        QStyleOptionButton option;
        option.initFrom(b);
        const auto element = qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator;
        return b->style()->subElementRect(element, &option, b).center();
    }
    return w->rect().center();
}

// The mouse lands on the editing part of a date box, as the window system delivers it.
std::pair<QWidget*, QPoint> clickTarget(QWidget* w) {
    const QPoint at = clickPoint(w);
    if (qobject_cast<QAbstractSpinBox*>(w))
        if (QWidget* part = w->childAt(at)) return {part, part->mapFrom(w, at)};
    return {w, at};
}

// The system printer of the machine the scripts describe, as the headless driver has one: Qt paints
// the job (into a scratch file) and, as on paper, it names no file to the user.
class SystemPrinter : public plat::PrinterDevice {
public:
    explicit SystemPrinter(const QString& scratch) : job_(plat::qt::makePdfDevice(scratch.toStdString())) {}
    int paperWidth() const override { return job_->paperWidth(); }
    int paperHeight() const override { return job_->paperHeight(); }
    double textWidth(const plat::Font& f, const std::string& t) override { return job_->textWidth(f, t); }
    double textHeight(const plat::Font& f) override { return job_->textHeight(f); }
    void drawText(double x, double y, const plat::Font& f, const std::string& t) override { job_->drawText(x, y, f, t); }
    void drawLine(double x1, double y1, double x2, double y2) override { job_->drawLine(x1, y1, x2, y2); }
    void drawBox(double x1, double y1, double x2, double y2, bool filled) override {
        job_->drawBox(x1, y1, x2, y2, filled);
    }
    void drawPicture(const std::string& file, double x, double y, double w, double h) override {
        job_->drawPicture(file, x, y, w, h);
    }
    void newPage() override { job_->newPage(); }
    void endDoc() override { job_->endDoc(); }
    void killDoc() override { job_->killDoc(); }

private:
    std::unique_ptr<plat::PrinterDevice> job_;
};

class QtActions : public QObject, public UserActions {
public:
    explicit QtActions(std::ostream& out) : out_(out) {
        plat::setBackend(&backend_);
        qApp->installEventFilter(this);
        // Until a script chooses a PDF file, printing goes to the system printer on both backends.
        backend_.printerFactory = [this] { return std::make_unique<SystemPrinter>(scratch_.filePath("impresora.pdf")); };
    }
    ~QtActions() override {
        qApp->removeEventFilter(this);
        plat::setBackend(nullptr);
    }

    // A form hidden a moment ago still has its loop on the stack until that loop returns.
    plat::Form* modalTop() const override {
        const auto& stack = backend_.modalStack();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if ((*it)->isVisible()) return *it;
        return nullptr;
    }

    // The focus as a click gives it, without placing a box's caret.
    void focus(plat::Control& c) override {
        QWidget* w = widget(c);
        if (c.hasFocus() && holdsFocus(w)) return;
        settle();
        w->setFocus(Qt::MouseFocusReason);
        settle();
    }

    // Qt may have put its focus on the box by itself (the focused field hidden), with the form's
    // focus nowhere: the first key then brings the form's focus there, as the user's would.
    void type(plat::Control& c, const std::string& text) override {
        focus(c);
        if (!c.hasFocus() && !holdsFocus(widget(c))) return;
        for (const QChar ch : QString::fromStdString(text)) {
            typeChar(keyTarget(c), ch);
            settle();
        }
    }

    void key(plat::Control& c, int code) override {
        focus(c);
        const Qt::Key k = keyOf(code);
        const QString text = code == 9 ? QString() : QString(QChar(code));
        QTest::sendKeyEvent(QTest::Press, keyTarget(c), k, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, keyTarget(c), k, text, Qt::NoModifier);
        settle();
    }

    void paste(plat::Control& c, const std::string& text) override {
        focus(c);
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(keyTarget(c), Qt::Key_V, Qt::ControlModifier);
        settle();
    }

    void tab(plat::Form& form, bool backwards) override {
        QWidget* target = focusIn(form);
        if (backwards) QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
        else QTest::keyClick(target, Qt::Key_Tab);
        settle();
    }

    void typeHere(plat::Form& form, const std::string& text) override {
        for (const QChar ch : QString::fromStdString(text)) {
            typeChar(focusIn(form), ch);
            settle();
        }
    }

    void arrow(plat::Control& c, bool down) override {
        focus(c);
        QTest::keyClick(keyTarget(c), down ? Qt::Key_Down : Qt::Key_Up);
        settle();
    }

    void click(plat::Control& c) override {
        const auto [w, at] = clickTarget(widget(c));
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    void dblclick(plat::Control& c) override {
        const auto [w, at] = clickTarget(widget(c));
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }

    // A drop-down list opened from the keyboard, its entry clicked; a list box's row clicked.
    void choose(plat::ListControl& list, int index) override {
        QWidget* w = widget(list);
        QAbstractItemView* view = nullptr;
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            focus(list);
            QTest::keyClick(keyTarget(list), Qt::Key_Down, Qt::AltModifier);
            settle();
            view = combo->view();
            if (!view->isVisible()) scriptError("la lista " + list.name() + " no se abre");
        } else {
            view = qobject_cast<QAbstractItemView*>(w);
        }
        if (!view) scriptError("el control " + list.name() + " no es una lista");
        const QModelIndex item = view->model()->index(index, 0);
        if (!item.isValid()) scriptError("la lista " + list.name() + " no tiene la entrada #" + std::to_string(index));
        view->scrollTo(item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(item).center());
        settle();
    }

    void answer(int a) override { answers_.push_back(a); }
    void printDialog(const std::string& answer) override { printAnswers_.push_back(answer); }

    bool focused(const plat::Control& c) const override {
        settle();
        const QWidget* w = backend_.widgetOf(c);
        return c.hasFocus() && w && holdsFocus(w);
    }

    std::string placement(const plat::Form& f) const override {
        settle();
        const QWidget* w = backend_.windowOf(f);
        if (!w || !w->isVisible()) scriptError("la ventana " + f.name() + " no está en pantalla");
        const QWidget* parent = w->parentWidget();
        const plat::Form* owner = nullptr;
        for (const plat::Form* o : plat::Form::all())
            if (parent && backend_.windowOf(*o) == parent) owner = o;
        const QPoint offset = parent ? w->geometry().center() - parent->geometry().center() : QPoint();
        const bool centred = owner && std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
        const bool modal = w->isModal() && !(parent && (w->windowFlags() & Qt::WindowMinimizeButtonHint));
        return placementLine(f, owner, centred, modal);
    }

    void usePrinter(std::function<std::unique_ptr<plat::PrinterDevice>()> factory) override {
        backend_.printerFactory = std::move(factory);
    }

    // Each command runs from a zero timer in whichever loop is innermost (a modal window's, the
    // outer one), as the user's next action would; none runs while a message box waits for its answer.
    int run(const std::function<bool()>& step) override {
        step_ = &step;
        QEventLoop outer;
        outer_ = &outer;
        QTimer::singleShot(0, this, [this] { pump(); });
        outer.exec();
        outer_ = nullptr;
        return code_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QPointer<QMessageBox> shown(box);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown) answerBox(*shown);
            });
        } else if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
            QPointer<QPrintDialog> shown(dialog);
            QTimer::singleShot(0, this, [this, shown] {
                if (shown) answerPrintDialog(*shown);
            });
        }
        return false;
    }

private:
    QWidget* widget(const plat::Control& c) const {
        QWidget* w = backend_.widgetOf(c);
        if (!w || !w->isVisible()) scriptError("el control " + c.name() + " no está en pantalla");
        return w;
    }

    static bool holdsFocus(const QWidget* w) {
        const QWidget* f = QApplication::focusWidget();
        return f && (f == w || w->isAncestorOf(f));
    }

    // The widget of the form's window that has the keyboard focus, or the window itself.
    QWidget* focusIn(const plat::Form& form) const {
        QWidget* window = backend_.windowOf(form);
        if (!window) scriptError("la ventana " + form.name() + " no está en pantalla");
        QWidget* f = QApplication::focusWidget();
        return f && window->isAncestorOf(f) ? f : window;
    }

    // Keys go where Qt has the focus, as the keyboard's do.
    QWidget* keyTarget(const plat::Control& c) const {
        if (QWidget* f = QApplication::focusWidget()) return f;
        return widget(c);
    }

    // Lets Qt finish what the last action started: deferred focus moves, activations, posted events.
    static void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    void answerBox(QMessageBox& box) {
        reportMessage(out_, box.windowTitle().toStdString(), box.text().toStdString());
        QAbstractButton* chosen = nullptr;
        if (!answers_.empty()) {
            const QMessageBox::ButtonRole role = roleOf(answers_.front());
            answers_.pop_front();
            for (QAbstractButton* b : box.buttons())
                if (box.buttonRole(b) == role) chosen = b;
        }
        // Without an answer, Enter presses the default button.
        if (chosen) QTest::mouseClick(chosen, Qt::LeftButton);
        else QTest::keyClick(&box, Qt::Key_Return);
    }

    std::size_t modalDepth() const {
        const auto& stack = backend_.modalStack();
        return static_cast<std::size_t>(std::count_if(stack.begin(), stack.end(), [](const plat::Form* f) { return f->isVisible(); }));
    }

    // A window that runs a timer (the splash) closes itself; the headless driver's virtual time lets
    // it go before the next command, here the command waits for it.
    static bool timed(const plat::Form* form) {
        if (!form) return false;
        for (const plat::Control* c : form->controls())
            if (c->kind() == plat::Kind::Timer && static_cast<const plat::Timer*>(c)->timerEnabled &&
                static_cast<const plat::Timer*>(c)->interval > 0)
                return true;
        return false;
    }

    // The next command waits until the last one has finished or waits itself in a window it showed
    // modally, and while a message box or the print dialog waits for its answer.
    // The print dialog takes the next scripted answer (cancel without one).
    void answerPrintDialog(QPrintDialog& dialog) {
        std::string answer;
        if (!printAnswers_.empty()) {
            answer = printAnswers_.front();
            printAnswers_.pop_front();
        }
        const QString chosen = QString::fromStdString(answer);
        if (chosen.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog.printer()->setOutputFileName(chosen);
        } else if (!chosen.isEmpty()) {
            dialog.printer()->setPrinterName(chosen);
        }
        reportPrintDialog(out_, answer, *this);
        if (chosen.isEmpty()) dialog.reject();
        else dialog.accept();
    }

    void pump() {
        if (finished_) return;
        const bool busy = !depths_.empty() && modalDepth() <= depths_.back();
        if (busy || timed(modalTop()) || qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            QTimer::singleShot(1, this, [this] { pump(); });
            return;
        }
        settle();
        QTimer::singleShot(0, this, [this] { pump(); });
        depths_.push_back(modalDepth());
        bool more = false;
        try {
            more = (*step_)();
        } catch (const ScriptFailure& f) {
            return finish(f.code);
        }
        depths_.pop_back();
        if (!more) finish(0);
    }

    // A script that ends with windows open leaves commands waiting inside their loops: nothing
    // may run after its end, so the process ends there, as the headless driver unwinds them.
    void finish(int code) {
        finished_ = true;
        code_ = code;
        out_.flush();
        if (depths_.size() > 1 || !backend_.modalStack().empty()) {
            std::fflush(nullptr);
            std::_Exit(code);
        }
        if (outer_) outer_->quit();
    }

    std::ostream& out_;
    QApplication& app_ = application();
    QTemporaryDir scratch_;
    plat::qt::QtBackend backend_;
    std::deque<int> answers_;
    std::deque<std::string> printAnswers_;
    const std::function<bool()>* step_ = nullptr;
    QEventLoop* outer_ = nullptr;
    // The modal depth each running command started at, the innermost last.
    std::vector<std::size_t> depths_;
    int code_ = 0;
    bool finished_ = false;
};

}  // namespace

std::unique_ptr<UserActions> qtActions(std::ostream& out) { return std::make_unique<QtActions>(out); }
