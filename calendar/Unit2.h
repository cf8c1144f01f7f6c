#pragma once

#include "ui/form.h"
#include "ui/image.h"
#include "ui/menu.h"
#include "ui/monthcalendar.h"

#include <QDate>

// The month calendar below the clock, under a strip that drags it.
class TForm2 : public ui::TForm
{
    Q_OBJECT
public:
    explicit TForm2(const ui::Services& services);

    // Selects the day and brings its month into view.
    void showMonthOf(QDate date);

public slots:
    void Image1Click(ui::TObject* Sender);
    void Image1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void MonthCalendar1DblClick(ui::TObject* Sender);
    void Close1Click(ui::TObject* Sender);

private:
    ui::TMonthCalendar* calendar_ = nullptr;
};

extern TForm2* Form2;
