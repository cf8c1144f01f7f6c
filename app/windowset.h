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
    explicit NamedWindow(Form*& reference) : reference_(reference) {}
    ~NamedWindow() { release(); }

    NamedWindow(const NamedWindow&) = delete;
    NamedWindow& operator=(const NamedWindow&) = delete;

    void make(const ui::Services& services);
    void release();

private:
    std::unique_ptr<Form> form_;
    Form*& reference_;
};

// The program's five windows, made one after another (the clock first, so
// it is the main window) and released in reverse. While the set lives, the
// global references Form1 … Form5 name its windows.
class WindowSet
{
public:
    // `clockMade` runs once the clock exists and says whether to go on:
    // start-up shows the clock there, so it appears without waiting for the
    // rest, and a start that gives way to a running clock stops there.
    explicit WindowSet(const ui::Services& services, const std::function<bool()>& clockMade = {});
    ~WindowSet();

    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

private:
    NamedWindow<TForm1> clock_;
    NamedWindow<TForm2> calendar_;
    NamedWindow<TForm3> timer_;
    NamedWindow<TForm4> stopwatch_;
    NamedWindow<TForm5> about_;
};

} // namespace app
