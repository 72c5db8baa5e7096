#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "frame/Ventana.h"
#include "platform/headless/HeadlessBackend.h"

// Runs a script of user actions against the program's windows, headless.
class Driver {
public:
    Driver(std::vector<std::string> lines, std::ostream& out);
    // 0 when the script ran to its end with every expectation met, 1 on a failed expectation,
    // 2 on a script error.
    int run();

private:
    // Executes the next line; false at the end of the script.
    bool step();
    void execute(const std::string& command, const std::string& rest);
    plat::Form& activeWindow() const;
    plat::Control& control(const std::string& ref) const;
    void open(const std::string& name);
    void menu(const std::string& option);
    void set(plat::Control& c, const std::string& value);
    void choose(plat::Control& c, const std::string& entry);
    std::string value(const plat::Control& c) const;
    void usePdfPrinter(const std::string& path);

    std::vector<std::string> lines_;
    std::ostream& out_;
    std::size_t next_ = 0;
    std::size_t current_ = 0;
    plat::headless::HeadlessBackend& backend_;
    std::unique_ptr<Ventana> mainWindow_;
};
