#pragma once

#include "support/fakeservices.h"
#include "ui/form.h"
#include "ui/qtvalues.h"

#include <QDateTime>

#include <optional>

// One window on its own, as the window set makes it but without the others:
// on fake services, the layouts' fonts substituted, and named by its global
// reference (Form2 …) while it lives. An empty main form made before it
// stands for the clock, so that closing the window hides it, as in the
// program, rather than ending the program.
template <class Form>
class WindowAlone
{
public:
    explicit WindowAlone(Form*& reference, const QDateTime& start = FakeServices::firstMoment())
        : fake(start), reference_(reference), main_(fake.services, QStringLiteral("Form0"), QStringLiteral("TForm0"))
    {
        ui::installFontSubstitutes();
        form_.emplace(fake.services);
        reference_ = &*form_;
    }
    ~WindowAlone() { release(); }

    WindowAlone(const WindowAlone&) = delete;
    WindowAlone& operator=(const WindowAlone&) = delete;

    // Ends the window as the program's end does.
    void release()
    {
        form_.reset();
        reference_ = nullptr;
    }

    FakeServices fake;

private:
    Form*& reference_;
    ui::TForm main_;
    std::optional<Form> form_;
};
