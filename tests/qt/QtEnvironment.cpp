/*
 * Sets up one offscreen QApplication and one Qt backend for the whole test run, and gives the
 * tests helpers that drain pending events, answer message boxes and choose context menu entries.
 * The registered environment creates the application and installs the backend as the platform's
 * before the tests run. Its teardown clears the platform's backend before destroying it, then the
 * application. messagesOf and fromMenu start timers before their action, so the timers fire inside
 * whatever modal loop or popup the action opens.
 */
#include "QtEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<QApplication> application;
std::unique_ptr<plat::qt::QtBackend> installed;

class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // A platform already chosen in the environment is kept; offscreen is only the default.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "test_qt";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QApplication>(argc, argv);
        installed = std::make_unique<plat::qt::QtBackend>();
        plat::setBackend(installed.get());
    }
    void TearDown() override {
        // The platform stops pointing at the backend before the backend is destroyed.
        plat::setBackend(nullptr);
        installed.reset();
        application.reset();
    }
};

[[maybe_unused]] const auto* registered = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

plat::qt::QtBackend& qtBackend() { return *installed; }

void settle() {
    // Three rounds, so that events posted while earlier ones are handled (deferred focus moves,
    // activations) are delivered too.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

std::vector<std::string> messagesOf(const std::function<void()>& action) {
    std::vector<std::string> shown;
    QTimer answer;
    // Every 10 ms while the action runs, the active modal message box, if any, gives its text and
    // is closed with its first button, which ends its loop.
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.push_back(m->text().toStdString());
            m->buttons().front()->click();
        }
    });
    answer.start(10);
    action();
    settle();
    return shown;
}

bool fromMenu(QWidget& widget, const QString& text) {
    bool enabled = false;
    // A zero timer so the lookup runs once the menu is up, inside the loop the context menu event
    // opens.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text().section('\t', 0, 0).remove('&') == text && a->isEnabled()) {
                enabled = true;
                a->trigger();
            }
        menu->close();
    });
    const QPoint centre = widget.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget.mapToGlobal(centre));
    QApplication::sendEvent(&widget, &event);
    // The window under the menu is active again, as the window system makes it once the menu closes.
    widget.window()->activateWindow();
    settle();
    return enabled;
}
