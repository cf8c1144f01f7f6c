#pragma once

#include "ui/services.h"

#include <functional>
#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

namespace app {

// One window of the set and the global reference that names it while it exists.
template <class Form>
class NamedWindow
{
public:
    NamedWindow(Form*& reference, const ui::Services& services);
    ~NamedWindow();

    NamedWindow(const NamedWindow&) = delete;
    NamedWindow& operator=(const NamedWindow&) = delete;

private:
    std::unique_ptr<Form> form_;
    Form*& reference_;
};

// The program's five windows, created in order (the clock first, so it is
// the main window) and released in reverse. While the set lives, the global
// references Form1 … Form5 name its windows.
class WindowSet
{
public:
    // `clockMade` runs between the clock and the others: start-up shows the
    // clock there, so it appears without waiting for the rest.
    explicit WindowSet(const ui::Services& services, const std::function<void()>& clockMade = {});
    ~WindowSet();

    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    // Runs a step of start-up in its place among the windows.
    struct Step {
        explicit Step(const std::function<void()>& run);
    };

    NamedWindow<TForm1> clock_;
    Step clockMade_;
    NamedWindow<TForm2> calendar_;
    NamedWindow<TForm3> timer_;
    NamedWindow<TForm4> stopwatch_;
    NamedWindow<TForm5> about_;
};

} // namespace app
