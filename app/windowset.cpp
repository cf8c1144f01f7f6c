/*
 * Owns the five forms and keeps their global pointers in step with them. Each NamedWindow pairs a
 * form with a reference to its global, filling the global after construction and clearing it after
 * destruction. The set builds the clock first, may stop there, and tears everything down in
 * reverse order.
 */
#include "app/windowset.h"

#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "stopwatch/Unit4.h"
#include "timer/Unit3.h"

namespace app {

template <class Form>
void NamedWindow<Form>::make(const ui::Services& services)
{
    form_ = std::make_unique<Form>(services);
    // Set only once the constructor has returned, so the global is still null while the form
    // builds itself.
    reference_ = form_.get();
}

template <class Form>
void NamedWindow<Form>::release()
{
    // The form is destroyed before its global is cleared, so the global still names it while it
    // goes.
    form_.reset();
    reference_ = nullptr;
}

WindowSet::WindowSet(const ui::Services& services, const std::function<bool()>& clockMade)
    : clock_(Form1), calendar_(Form2), timer_(Form3), stopwatch_(Form4), about_(Form5)
{
    clock_.make(services);
    // When the callback says no, the other four stay unmade and their globals stay null; releasing
    // them later does nothing.
    if (clockMade && !clockMade())
        return;
    calendar_.make(services);
    timer_.make(services);
    stopwatch_.make(services);
    about_.make(services);
    // The clock commands the strip; the strip knows only the command.
    Form3->setShowCommand(Form1->timerCommand());
}

WindowSet::~WindowSet()
{
    // Reverse order of creation, so the clock, made first, goes last.
    about_.release();
    stopwatch_.release();
    timer_.release();
    calendar_.release();
    clock_.release();
}

} // namespace app
