#pragma once
#include <string>
#include <vector>

namespace plat {
class Form;
}

namespace plat::qt {

class QtBackend;

// A control whose text is cut or which lies outside its container, as its widget shows it.
struct LayoutFault {
    std::string control;  // Name or Name(i)
    std::string text;     // the text that does not fit; empty for a control out of place
    int needed = 0;       // pixels the text or the control needs (characters for "length")
    int available = 0;    // pixels the widget or the container gives (characters shown for "length")
    std::string what;     // "width", "height" or "length" of a text; "font" of a text too small to read (pixels of
                          // its font); "start" of a box's text scrolled out of view (the characters before the
                          // cursor); "left", "top", "right" or "bottom" of a control; "outline" of a control
                          // reaching its frame's outline or title; "overlap" of a label's text with another
                          // control, "clearance" of one too close beside it; "repeat" of a frame's title
    std::string other;    // for "overlap" and "clearance", the control the text runs into (its text, when it
                          // is a label); for "outline" and "repeat", the frame
};

// Every fault of a shown form's widgets, measured with the style and the fonts of the widgets
// themselves: captions, labels, options, check boxes, buttons, frame titles, list and combo entries
// and the texts of single-line boxes and date boxes, each in a font of 7 points or more; the lines of a
// multi-line box, broken between words only and, without a vertical scroll bar of its own, all within its
// height; every control
// inside its container and the window, and inside a frame clear of its outline and title. A box
// without the focus shows the start of its text. A label or box set to end a text too wide for it with "…" draws it to fit, its tooltip holding
// it whole; any other widget showing less than the program set cuts it. Controls hidden by their own
// flag are measured too: they show when the program shows them.
// And every label whose text, where its alignment draws it, runs into another control on view (a
// label's text when it is a label) or comes within 3 pixels of the side of one that is no label, and
// every label repeating the title of a frame on view; controls hidden, or under a screen in front, are
// not on view.
std::vector<LayoutFault> layoutFaults(const QtBackend& qt, const Form& form);

}  // namespace plat::qt
