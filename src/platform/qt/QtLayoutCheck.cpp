#include "QtLayoutCheck.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>
#include <algorithm>
#include <climits>
#include <map>

#include "QtBackend.h"
#include "QtConvert.h"
#include "QtFormWindow.h"
#include "platform/Form.h"

namespace plat::qt {

namespace {

QStringList linesOf(const QString& text) {
    QString t = text;
    t.remove(QLatin1Char('\r'));
    return t.split(QLatin1Char('\n'));
}

int linesHeight(const QFontMetrics& fm, int lines) { return fm.height() + (lines - 1) * fm.lineSpacing(); }

std::string nameOf(const Control& c) { return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")"; }

// The control with the containers it lies in, outermost first: "Supuesto/Pantalla(0)/Sup3/DSem".
std::string pathOf(const Control& control) {
    std::string path = nameOf(control);
    for (const Control* c = control.container(); c; c = c->container()) path = nameOf(*c) + "/" + path;
    return path;
}

// Where a frame draws its title or its outline.
QRect groupBoxPart(const QGroupBox& q, QStyle::SubControl part) {
    QStyleOptionGroupBox opt;
    opt.initFrom(&q);
    opt.rect = q.rect();
    opt.text = q.title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return q.style()->subControlRect(QStyle::CC_GroupBox, &opt, part, &q);
}

class Checker {
public:
    Checker(const Control& c, QWidget* w, std::vector<LayoutFault>& out)
        : control_(c), w_(w), fm_(w->font()), out_(out) {}

    void run() {
        place();
        switch (control_.kind()) {
            case Kind::Label: label(); break;
            case Kind::CommandButton: button(); break;
            case Kind::CheckBox:
            case Kind::OptionButton: option(); break;
            case Kind::Frame: frame(); break;
            case Kind::ComboBox: combo(); break;
            case Kind::ListBox: list(); break;
            case Kind::TextBox:
            case Kind::MaskEdBox: box(); break;
            case Kind::DTPicker: date(); break;
            default: break;
        }
    }

private:
    void fault(const QString& text, int needed, int available, const char* what) {
        if (needed > available) out_.push_back({pathOf(control_), ss(text), needed, available, what, {}});
    }
    // Text under 7 points at the screen's 96 dots to the inch is too small to read at 1:1.
    void readable(const QString& text) {
        const int pixels = QFontInfo(w_->font()).pixelSize();
        if (!text.isEmpty() && pixels < kSmallestPixels) out_.push_back({pathOf(control_), ss(text), kSmallestPixels, pixels, "font", {}});
    }
    static constexpr int kSmallestPixels = 10;  // 7 points are 9.33 pixels

    // Blanks at the end of a text (fixed-length fields keep them) show nothing, and a leader of dots
    // after a caption only fills the line: neither needs room.
    int advance(const QString& text) const {
        static const QRegularExpression tail(QStringLiteral("(\\s*\\.{3,})?\\s*$"));
        return fm_.horizontalAdvance(QString(text).remove(tail));
    }

    // A control that ends a text too wide for it with "…" draws it to fit: what shows is the start
    // of the text and "…", and the tooltip holds the text whole (without its closing blanks).
    bool elided(bool ellipsis, const QString& whole, const QString& shown) const {
        const QString trimmed = withoutTrailingBlanks(whole);
        return ellipsis && shown.endsWith(QChar(0x2026)) && trimmed.startsWith(shown.chopped(1)) && w_->toolTip() == trimmed;
    }
    // Fewer characters show than the program set, and not as an ellipsis of the control's.
    void shortened(bool ellipsis, const QString& whole, const QString& shown) {
        if (!elided(ellipsis, whole, shown)) fault(whole, static_cast<int>(whole.size()), static_cast<int>(shown.size()), "length");
    }

    // Inside the container's widget (or the window's client area for a control on the form).
    void place() {
        const QWidget* parent = w_->parentWidget();
        if (!parent) return;
        const QRect g = w_->geometry();
        fault({}, -g.left(), 0, "left");
        fault({}, -g.top(), 0, "top");
        fault({}, g.left() + g.width(), parent->width(), "right");
        fault({}, g.top() + g.height(), parent->height(), "bottom");
    }

    void lines(const QString& text, const QRect& area) {
        readable(text);
        const QStringList ls = linesOf(text);
        int widest = 0;
        for (const QString& l : ls) widest = std::max(widest, advance(l));
        fault(text, widest, area.width(), "width");
        fault(text, linesHeight(fm_, static_cast<int>(ls.size())), area.height(), "height");
    }

    void label() {
        const auto* q = qobject_cast<QLabel*>(w_);
        if (!q || q->text().isEmpty()) return;
        const auto& l = static_cast<const Label&>(control_);
        shortened(l.ellipsis, qs(l.caption()), q->text());
        const QRect area = q->contentsRect();
        if (!q->wordWrap()) {
            lines(q->text(), area);
            return;
        }
        // A wrapped caption is cut below, or at the right by a word longer than the line.
        readable(q->text());
        const QRect need = fm_.boundingRect(QRect(0, 0, area.width(), INT_MAX / 2), Qt::TextWordWrap, q->text());
        fault(q->text(), need.width(), area.width(), "width");
        fault(q->text(), need.height(), area.height(), "height");
    }

    // Where a push button, check box or option button draws its caption.
    static QRect captionArea(const QAbstractButton& b, QStyle::SubElement element) {
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.rect = b.rect();
        opt.text = b.text();
        return b.style()->subElementRect(element, &opt, &b);
    }

    void button() {
        const auto* q = qobject_cast<QPushButton*>(w_);
        if (!q || q->text().isEmpty()) return;
        lines(q->text(), captionArea(*q, QStyle::SE_PushButtonContents));
    }

    // The caption may take the control's whole height beside its indicator.
    void option() {
        const auto* q = qobject_cast<QAbstractButton*>(w_);
        if (!q || q->text().isEmpty()) return;
        const auto element = qobject_cast<const QRadioButton*>(q) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
        QRect area = captionArea(*q, element);
        area.setTop(0);
        area.setHeight(q->height());
        lines(q->text(), area);
    }

    void frame() {
        const auto* q = qobject_cast<QGroupBox*>(w_);
        if (!q || q->title().isEmpty()) return;
        readable(q->title());
        const QRect title = groupBoxPart(*q, QStyle::SC_GroupBoxLabel);
        fault(q->title(), title.left() + fm_.horizontalAdvance(q->title()), q->width(), "width");
    }

    // The text area of a combo box, and of a date box with a calendar, which draws as one.
    int comboText(bool editable) const {
        QStyleOptionComboBox opt;
        opt.initFrom(w_);
        opt.rect = w_->rect();
        opt.editable = editable;
        opt.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
        const QRect field = w_->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w_);
        // An editable field is a line edit; a closed list draws its entry one pixel in from each side.
        return field.width() - (editable ? 2 * kLineEditMargin : 2);
    }

    void entries(const QStringList& items, int available) {
        if (!items.isEmpty()) readable(items.front());
        for (const QString& item : items) fault(item, advance(item), available, "width");
    }

    void combo() {
        const auto* q = qobject_cast<QComboBox*>(w_);
        if (!q) return;
        QStringList items;
        for (int i = 0; i < q->count(); ++i) items << q->itemText(i);
        if (q->isEditable() && !items.contains(q->currentText())) items << q->currentText();
        entries(items, comboText(q->isEditable()));
    }

    void list() {
        const auto* q = qobject_cast<QListWidget*>(w_);
        if (!q || q->count() == 0) return;
        const QStyle* s = q->style();
        const int frame = q->frameWidth();
        const int rows = q->count() * q->sizeHintForRow(0);
        const int bar = rows > q->height() - 2 * frame ? s->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, q) : 0;
        const int margin = s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, q) + 1;
        QStringList items;
        for (int i = 0; i < q->count(); ++i) items << q->item(i)->text();
        entries(items, q->width() - 2 * frame - bar - 2 * margin);
    }

    // A multi-line box breaks a line of its text between words only, each word within the box's width
    // unless it scrolls sideways, and without a vertical scroll bar of its own shows every line within its
    // height: a figure never runs over two lines, past the box's side or behind a bar.
    void multiLineBox(const QPlainTextEdit& q) {
        const QString text = q.toPlainText();
        if (text.isEmpty()) return;
        readable(text);
        const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(q.document()->documentLayout());
        if (!layout) return;
        const int bars = static_cast<const TextBox&>(control_).scrollBars;
        int rows = 0;
        for (QTextBlock b = q.document()->firstBlock(); b.isValid(); b = b.next()) {
            layout->ensureBlockLayout(b);
            const QTextLayout* l = b.layout();
            const QString line = b.text();
            rows += l->lineCount();
            // The word a row of the layout cuts, once, or the row that runs past the side.
            for (int i = 0, hasta = -1; i < l->lineCount(); ++i) {
                const QTextLine row = l->lineAt(i);
                const int at = row.textStart();
                QString word;
                if (i > 0 && at > hasta && at < line.size() && !line[at - 1].isSpace() && !line[at].isSpace()) {
                    int from = at, to = at;
                    while (from > 0 && !line[from - 1].isSpace()) --from;
                    while (to < line.size() && !line[to].isSpace()) ++to;
                    word = line.mid(from, to - from);
                    hasta = to;
                } else if (!(bars & 1) && at >= hasta && row.naturalTextWidth() > row.width()) {
                    word = line.mid(at, row.textLength()).trimmed();
                }
                if (!word.isEmpty())
                    out_.push_back({pathOf(control_), ss(word), fm_.horizontalAdvance(word), qFloor(row.width()), "width", {}});
            }
        }
        if (bars & 2) return;
        const int margin = qCeil(q.document()->documentMargin());
        fault(text, linesHeight(fm_, rows) + 2 * margin, q.viewport()->height(), "height");
    }

    void box() {
        if (const auto* pe = qobject_cast<QPlainTextEdit*>(w_)) return multiLineBox(*pe);
        const auto* q = qobject_cast<QLineEdit*>(w_);
        if (!q) return;
        // The whole text the program set shows: a length limit holds back typing only.
        const auto& tb = static_cast<const TextBox&>(control_);
        const bool formatted = control_.kind() == Kind::MaskEdBox && !control_.hasFocus();
        const QString model = qs(formatted ? static_cast<const MaskEdBox&>(control_).formattedText() : tb.text());
        shortened(tb.ellipsis, model, q->text());
        if (q->text().isEmpty()) return;
        readable(q->text());
        const QRect area = textArea(*q);
        const int needed = advance(q->text());
        // Without the focus a box shows the start of its text, as the user left it or the program set it.
        if (!q->hasFocus() && q->cursorPosition() > 0 && needed > area.width())
            out_.push_back({pathOf(control_), ss(q->text()), q->cursorPosition(), 0, "start", {}});
        fault(q->text(), needed, area.width(), "width");
        fault(q->text(), fm_.height(), area.height(), "height");
    }

    void date() {
        const auto* q = qobject_cast<QDateEdit*>(w_);
        if (!q) return;
        int available = 0;
        if (q->calendarPopup()) {
            available = comboText(true);
        } else {
            QStyleOptionSpinBox opt;
            opt.initFrom(q);
            opt.rect = q->rect();
            opt.frame = true;
            opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
            available = q->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, q).width() -
                        2 * kLineEditMargin;
        }
        readable(q->text());
        fault(q->text(), fm_.horizontalAdvance(q->text()), available, "width");
    }

    const Control& control_;
    QWidget* w_;
    QFontMetrics fm_;
    std::vector<LayoutFault>& out_;
};

// Whether the widget is on view in its window: shown, and neither it nor a container it lies in
// wholly under a sibling stacked above it (a screen behind the one in front).
bool onView(const QWidget* w) {
    if (!w->isVisible()) return false;
    for (const QWidget* x = w; x->parentWidget() && !x->isWindow(); x = x->parentWidget()) {
        const QObjectList& siblings = x->parentWidget()->children();
        for (auto it = siblings.begin() + siblings.indexOf(const_cast<QWidget*>(x)) + 1; it != siblings.end(); ++it) {
            const auto* above = qobject_cast<const QWidget*>(*it);
            if (above && above->isVisible() && !above->isWindow() && above->geometry().contains(x->geometry()))
                return false;
        }
    }
    return true;
}

// The pixels of an image that show: a style may draw a frame's outline light, and tint its inside
// lighter still (an eighth of full cover or less), which is no line.
QRegion paintedRegion(const QImage& image) {
    constexpr int kShows = 32;
    std::vector<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (qAlpha(row[x]) < kShows) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) >= kShows) ++x;
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

// What a frame draws, in its own coordinates: its outline, and its title where it has one. With
// `inside`, what it paints inside the outline as well (a frame of a colour of its own fills it).
QRegion frameDrawing(QGroupBox& g, bool inside) {
    // Where the outline lies differs from style to style: the pixels the style paints tell.
    QImage painted(g.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    g.render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
    QRegion area = paintedRegion(painted);
    if (!inside) {
        const QRect frame = groupBoxPart(g, QStyle::SC_GroupBoxFrame);
        area &= QRegion(frame) - QRegion(frame.adjusted(2, 2, -2, -2));
    }
    if (!g.title().isEmpty()) area += groupBoxPart(g, QStyle::SC_GroupBoxLabel);
    return area;
}

// What a control draws, in its window's coordinates: a label its text where its alignment puts it
// (within the label), a frame its title and outline (what lies inside shows through), anything else
// its whole place.
QRegion drawnArea(const Control& c, QWidget* w) {
    QRegion area(w->rect());
    if (const auto* q = qobject_cast<const QLabel*>(w); q && c.kind() == Kind::Label) {
        if (q->text().isEmpty()) return {};
        const int flags = static_cast<int>(q->alignment()) | (q->wordWrap() ? Qt::TextWordWrap : 0);
        area = QFontMetrics(q->font()).boundingRect(q->contentsRect(), flags, q->text()) & w->rect();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        area = frameDrawing(*g, true);
    }
    return area.translated(w->mapTo(w->window(), QPoint(0, 0)));
}

// Controls inside a frame that reach its outline or its title, which cut them off or strike them
// through. Measured whether shown or not, as their place.
void frameEdges(const QtBackend& qt, const Form& form, std::vector<LayoutFault>& out) {
    std::map<const Control*, QRegion> drawn;
    for (const Control* c : form.controls()) {
        const Control* frame = c->container();
        QWidget* w = qt.widgetOf(*c);
        auto* g = frame ? qobject_cast<QGroupBox*>(qt.widgetOf(*frame)) : nullptr;
        if (!w || !g || w->parentWidget() != g) continue;
        auto it = drawn.find(frame);
        if (it == drawn.end()) it = drawn.emplace(frame, frameDrawing(*g, false)).first;
        // A control against the outline looks cut by it: one pixel between them at least.
        const QRect both = (it->second & w->geometry().adjusted(-1, -1, 1, 1)).boundingRect();
        if (!both.isEmpty()) out.push_back({pathOf(*c), {}, both.width(), both.height(), "outline", pathOf(*frame)});
    }
}

// Labels whose text runs into another control on view, or comes within a few pixels of the side of
// a control that is no label; two labels count once. A label repeating the title of a frame on view
// shows one caption twice.
void overlaps(const QtBackend& qt, const Form& form, std::vector<LayoutFault>& out) {
    constexpr int kClearance = 3;
    struct OnView {
        const Control* control;
        const QWidget* widget;
        QRegion area;
    };
    std::vector<OnView> shown;
    for (const Control* c : form.controls()) {
        QWidget* w = qt.widgetOf(*c);
        if (w && c->kind() != Kind::Timer && onView(w)) shown.push_back({c, w, drawnArea(*c, w)});
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const OnView& label = shown[i];
        if (label.control->kind() != Kind::Label || label.area.isEmpty()) continue;
        const QString text = qobject_cast<const QLabel*>(label.widget)->text();
        QRegion wide;
        for (const QRect& r : label.area) wide += r.adjusted(-kClearance, 0, kClearance, 0);
        for (std::size_t j = 0; j < shown.size(); ++j) {
            const OnView& other = shown[j];
            const bool otherLabel = other.control->kind() == Kind::Label;
            if (const auto* g = qobject_cast<const QGroupBox*>(other.widget); g && g->title().trimmed() == text.trimmed())
                out.push_back({pathOf(*label.control), ss(text), 0, 0, "repeat", pathOf(*other.control)});
            // A label's own containers hold it; they are not in its way.
            if (j == i || (otherLabel && j < i) || other.widget->isAncestorOf(label.widget)) continue;
            QRect both = (label.area & other.area).boundingRect();
            const char* what = "overlap";
            if (both.isEmpty() && !otherLabel) {
                both = (wide & other.area).boundingRect();
                what = "clearance";
            }
            if (both.isEmpty()) continue;
            std::string otherName = pathOf(*other.control);
            if (otherLabel) otherName += " \"" + ss(qobject_cast<const QLabel*>(other.widget)->text()) + "\"";
            out.push_back({pathOf(*label.control), ss(text), both.width(), both.height(), what, otherName});
        }
    }
}

}  // namespace

std::vector<LayoutFault> layoutFaults(const QtBackend& qt, const Form& form) {
    std::vector<LayoutFault> faults;
    for (const Control* c : form.controls())
        if (QWidget* w = qt.widgetOf(*c)) Checker(*c, w, faults).run();
    frameEdges(qt, form, faults);
    overlaps(qt, form, faults);
    return faults;
}

}  // namespace plat::qt
