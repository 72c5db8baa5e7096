#pragma once
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

class QDateEdit;
class QKeyEvent;
class QMouseEvent;
class QLineEdit;

namespace plat {
class Control;
class DTPicker;
class Form;
}  // namespace plat

namespace plat::qt {

// A line edit keeps this margin on each side of its text (QLineEdit's own, not a style metric).
constexpr int kLineEditMargin = 2;

// The text without the blanks it ends with (fixed-length fields keep them): what an ellipsis cuts
// and a tooltip shows whole.
QString withoutTrailingBlanks(const QString& text);

// Where a one-line box draws its text: inside its frame, its text margins and its own margin.
QRect textArea(const QLineEdit& box);

// The top-level window of one form: a widget per control, kept in step with the model, and the
// user's keys, clicks and focus changes sent back into the controls.
class FormWindow : public QWidget {
public:
    explicit FormWindow(Form& form);

    // Brings the window in step with its form, creating the widgets of controls that lack one.
    void syncForm();
    void syncControl(Control& control);
    void removeControl(const Control& control);
    // Moves Qt's focus to the form's active control.
    void syncFocus();
    // Cuts the window off its form, which is going away.
    void detach();
    // The window of the form's owner: the window is then a dialog of it (see Form::owner).
    void setOwner(QWidget* owner) { owner_ = owner; }
    QWidget* widgetOf(const Control& control) const;
    // The control's widget, made now if it was left for later (see build()).
    QWidget* widgetFor(const Control& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        long z = 0;
        std::string picture;
        bool pictureLoaded = false;
        // The revision of a list's entries that the widget shows.
        std::uint64_t listRevision = 0;
        int listIndex = 0;  // the list entry last shown chosen
        struct Colors {
            std::uint32_t back = 0, fore = 0;
            bool transparent = false;
            bool operator==(const Colors&) const = default;
        };
        std::optional<Colors> colors;  // the colours the palette was last worked out from
    };
    // A count held for a scope: syncing_ while model changes reach Qt (Qt's signals and focus events
    // they cause are ignored), building_ while widgets are being made.
    struct Hold {
        explicit Hold(int& n) : n_(n) { ++n_; }
        ~Hold() { --n_; }
        int& n_;
    };

    void build(const Control* box);
    void buildShown();
    // Inside a container whose contents are left unmade.
    bool leftOut(const Control& control) const;
    // Nothing of the container shows.
    bool unseen(const Control& box) const;
    QWidget* parentFor(Control& control);
    QWidget* ensureWidget(Control& control);
    QWidget* createWidget(Control& control, QWidget* parent);
    void connectSignals(QWidget* widget);
    void watch(QWidget* widget);
    Control* ownerOf(const QObject* object) const;
    void applyCommon(Control& control, QWidget* widget, Entry& entry);
    void applyColors(Control& control, QWidget* widget, Entry& entry);
    void applyKind(Control& control, QWidget* widget, Entry& entry);
    void restack(const Control& control, QWidget* widget, Entry& entry);
    void copySelection(Control& control, QWidget* widget);
    bool keyPress(Control& control, QWidget* widget, QKeyEvent& event);
    bool dateKey(DTPicker& date, const QKeyEvent& event);
    bool datePress(DTPicker& date, const QWidget& widget, const QMouseEvent& event);
    bool editMenu(Control& control, QWidget* widget, const QPoint& at);
    void focusIn(Control& control, Qt::FocusReason reason);
    void syncFocusLater();
    // After a user action, the widget shows the model again (the rule may have refused the action).
    void refresh(QWidget* widget);

    Form* form_;
    QPointer<QWidget> owner_;
    std::unordered_map<const Control*, Entry> entries_;
    std::unordered_map<const QObject*, Control*> owners_;
    int syncing_ = 0;
    int building_ = 0;
    // Containers whose contents have no widgets yet.
    std::unordered_set<const Control*> unbuilt_;
    // A mouse button is down on a control (a list's row change then comes from the mouse).
    bool mouseDown_ = false;
    // A key was pressed in a list: its next change of current row is the user's.
    bool listKey_ = false;
    const Control* shownActive_ = nullptr;
    // A control the mouse could not give the focus to (a check failed, a typed date was refused): the
    // press that tried is dropped, as the model drops the click.
    const Control* refusedPress_ = nullptr;
    std::string pictureFile_;
    QPixmap picture_;
};

}  // namespace plat::qt
