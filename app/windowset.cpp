#include "app/windowset.h"

#include "about/Unit5.h"
#include "calendar/Unit2.h"
#include "clock/Unit1.h"
#include "stopwatch/Unit4.h"
#include "timer/Unit3.h"

namespace app {

template <class Form>
NamedWindow<Form>::NamedWindow(Form*& reference, const ui::Services& services)
    : form_(std::make_unique<Form>(services)), reference_(reference)
{
    reference_ = form_.get();
}

template <class Form>
NamedWindow<Form>::~NamedWindow()
{
    form_.reset();
    reference_ = nullptr;
}

WindowSet::WindowSet(const ui::Services& services, const std::function<void()>& clockMade)
    : clock_(Form1, services), clockMade_(clockMade), calendar_(Form2, services), timer_(Form3, services),
      stopwatch_(Form4, services), about_(Form5, services)
{
    // The clock commands the strip; the strip knows only the command.
    Form3->setShowCommand(Form1->N2);
}

WindowSet::Step::Step(const std::function<void()>& run)
{
    if (run)
        run();
}

WindowSet::~WindowSet() = default;

} // namespace app
