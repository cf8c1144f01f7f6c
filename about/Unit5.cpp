/*
 * A small about window. The constructor loads the Unit5 layout and binds the link label and the
 * close button. Mouse moves over the image or the first label drag the window. The link label
 * turns red while hovered and black when left, and opens its own caption when clicked.
 */
#include "about/Unit5.h"

#include "platform/desktop.h"
#include "ui/windowdrag.h"

using namespace ui;

TForm5* Form5 = nullptr;

TForm5::TForm5(const Services& services) : TForm(services, QStringLiteral("Form5"), QStringLiteral("TForm5"))
{
    load(QStringLiteral("Unit5"));
    link_ = bind<TLabel>("Label2");
    closeButton_ = bind<TButton>("Button1");
}

void TForm5::focusCloseButton()
{
    closeButton_->setFocus();
}

void TForm5::Image1MouseMove(TObject*, TShiftState Shift, int, int)
{
    BeginWindowDrag(this, Shift);
}

void TForm5::Label1MouseMove(TObject*, TShiftState Shift, int, int)
{
    BeginWindowDrag(this, Shift);
}

// The link's text is the address it opens.
void TForm5::Label2Click(TObject*)
{
    services().desktop.openUrl(link_->caption());
}

void TForm5::Label2MouseMove(TObject*, TShiftState, int, int)
{
    link_->setFontColor(format::clRed);
}

void TForm5::Label2MouseLeave(TObject*)
{
    // Hovering only turns the link red; black is restored here, so the label never keeps the hover
    // colour.
    link_->setFontColor(format::clBlack);
}

void TForm5::Button1Click(TObject*)
{
    close();
}
