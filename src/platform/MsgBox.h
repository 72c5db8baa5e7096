#pragma once
#include <string>

namespace plat {

// Styles and answers of the runtime's message box.
enum MsgBoxStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The default title of a box shown without one: the program's name.
void setAppTitle(const std::string& title);
const std::string& appTitle();

int MsgBox(const std::string& text, int style = vbOKOnly, const std::string& title = "");

}  // namespace plat
