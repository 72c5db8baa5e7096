#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/QtBackend.h"

// The Qt backend installed for the Qt tests (an offscreen QApplication is created once).
plat::qt::QtBackend& qtBackend();

// Lets Qt finish what the last action started: posted events, deferred focus moves, activations.
void settle();

// The message boxes the action shows, each answered with its first button.
std::vector<std::string> messagesOf(const std::function<void()>& action);

// Opens the widget's context menu and chooses its entry that reads `text` (before its shortcut, with
// no accelerator mark) when it is enabled. Returns whether the menu had the entry enabled; false too
// when it had none.
bool fromMenu(QWidget& widget, const QString& text);
