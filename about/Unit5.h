#pragma once

#include "ui/button.h"
#include "ui/form.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/memo.h"

// The about window: version, usage and the author's site.
class TForm5 : public ui::TForm
{
    Q_OBJECT
public:
    explicit TForm5(const ui::Services& services);

    // Puts the keyboard focus on the button that closes the window.
    void focusCloseButton();

public slots:
    void Image1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void Label1MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void Label2Click(ui::TObject* Sender);
    void Label2MouseMove(ui::TObject* Sender, ui::TShiftState Shift, int X, int Y);
    void Label2MouseLeave(ui::TObject* Sender);
    void Button1Click(ui::TObject* Sender);

private:
    ui::TLabel* link_ = nullptr;
    ui::TButton* closeButton_ = nullptr;
};

extern TForm5* Form5;
