/*
 * The calendar window. The constructor loads the Unit2 layout and binds the month calendar.
 * Clicking the strip's image, double-clicking the calendar or choosing the menu's close item
 * closes the window, and mouse moves over the image drag it.
 */
#include "calendar/Unit2.h"

#include "ui/windowdrag.h"

using namespace ui;

TForm2* Form2 = nullptr;

TForm2::TForm2(const Services& services) : TForm(services, QStringLiteral("Form2"), QStringLiteral("TForm2"))
{
    load(QStringLiteral("Unit2"));
    calendar_ = bind<TMonthCalendar>("MonthCalendar1");
}

void TForm2::showMonthOf(QDate date)
{
    calendar_->setDate(date);
}

void TForm2::Image1Click(TObject*)
{
    close();
}

void TForm2::Image1MouseMove(TObject*, TShiftState Shift, int, int)
{
    BeginWindowDrag(this, Shift);
}

void TForm2::MonthCalendar1DblClick(TObject*)
{
    close();
}

void TForm2::Close1Click(TObject*)
{
    close();
}
