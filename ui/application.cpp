/*
 * Keeps the program's forms in registration order, the first counting as the main form, alongside
 * a list in last-raised order and a list of forms hidden with a minimised main form. Qt's
 * application-state signal drives setActive, which puts every form back on top when the program
 * becomes active and lets the companions above the main form drop from the top while it is not.
 * Forms report raises and minimising through noteRaised and noteMinimized, and unregisterForm
 * removes a form from all three lists.
 */
#include "ui/application.h"

#include "ui/form.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <algorithm>
#include <utility>

namespace ui {

TApplication::TApplication(QObject* parent) : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { setActive(state == Qt::ApplicationActive); });
}

void TApplication::setTitle(const QString& title)
{
    title_ = title;
}

void TApplication::registerForm(TForm* form)
{
    forms_.push_back(form);
}

void TApplication::unregisterForm(TForm* form)
{
    // A form may sit in each of the three lists, so all are cleared; erasing an absent pointer
    // does nothing.
    std::erase(forms_, form);
    std::erase(raised_, form);
    std::erase(hiddenWithMain_, form);
}

void TApplication::noteRaised(TForm* form)
{
    // Erasing first keeps each form once, at the back, so raising B in [A, B, C] gives [A, C, B].
    std::erase(raised_, form);
    raised_.push_back(form);
}

void TApplication::setActive(bool active)
{
    if (active) {
        for (TForm* form : forms_)
            form->keepOnTop(true);
        return;
    }
    const auto main = std::find(raised_.begin(), raised_.end(), mainForm());
    // With no main form, or a main form never raised, nothing is known to be above it and no form
    // changes.
    if (main == raised_.end())
        return;
    // Only forms raised after the main form are let go of the top, and hidden ones are skipped.
    for (auto above = main + 1; above != raised_.end(); ++above) {
        if ((*above)->visible())
            (*above)->keepOnTop(false);
    }
}

void TApplication::noteMinimized(TForm* form, bool minimized)
{
    // A repeated report of the same state is ignored, so a second minimise cannot add duplicates
    // to hiddenWithMain_.
    if (form != mainForm() || minimized == mainMinimized_)
        return;
    mainMinimized_ = minimized;
    if (minimized) {
        // Every shown form was raised: in that order they come back stacked as they were.
        for (TForm* other : raised_) {
            if (other != form && other->visible()) {
                hiddenWithMain_.push_back(other);
                other->hideWithMainForm();
            }
        }
        return;
    }
    // The list is emptied as it is walked, so each hidden form reappears once and a later restore
    // finds nothing.
    for (TForm* other : std::exchange(hiddenWithMain_, {}))
        other->reappear();
}

void TApplication::terminate()
{
    if (terminated_)
        return;
    terminated_ = true;
    emit terminated();
}

void TApplication::handleException(const QString& message) noexcept
{
    // Not modal: the clock and the countdowns keep ticking behind it.
    auto* box = new QMessageBox(QMessageBox::Critical, title_, message, QMessageBox::Ok);
    // The box deletes itself once closed, so nothing here holds on to it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->open();
}

} // namespace ui
