// Small windows for the forms tests (they need Q_OBJECT for their names).
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QStringList>
#include <functional>

// A form 6000 by 4500 in the units of move, whose counters and log record which of its event
// handlers ran and how often.
class frmZkouska : public platform::forms::Form {
    Q_OBJECT
public:
    frmZkouska()
    {
        move(0, 0, 6000, 4500);
        // Drawing on this form's canvas is measured in pixels.
        canvas().setScaleMode(platform::forms::ScaleMode::Pixels);
        cmdOk = new platform::forms::CommandButton(this, QStringLiteral("cmdOk"));
        cmdOk->move(10, 10, 80, 25);
        Text1 = new platform::forms::TextBox(this, QStringLiteral("Text1"));
        Text1->move(10, 50, 120, 22);
        tmrKrok = new platform::forms::Timer(this, QStringLiteral("tmrKrok"));
        ilsObrazky = new platform::forms::ImageList(this, QStringLiteral("ilsObrazky"));
        // imgBtn is already built by its member initializer when this body runs, so its element 1
        // can be made and placed here.
        imgBtn.create(1)->move(200, 10, 32, 32);
    }
    int loads = 0;
    int activations = 0;
    int deactivations = 0;
    // Handed back by onUnload as its cancel value, so a test sets it to choose the outcome of an
    // unload.
    int cancelUnload = 0;
    QStringList log;
    platform::forms::CommandButton *cmdOk;
    platform::forms::TextBox *Text1;
    platform::forms::Timer *tmrKrok;
    platform::forms::ImageList *ilsObrazky;
    platform::forms::ControlArray<platform::forms::Image> imgBtn { this, QStringLiteral("imgBtn") };

protected:
    void onLoad() override { ++loads; }
    // The unload is logged whether or not it is cancelled.
    void onUnload(int &cancel) override
    {
        cancel = cancelUnload;
        log << QStringLiteral("unload");
    }
    void onActivate() override { ++activations; }
    void onDeactivate() override { ++deactivations; }
};

class frmDialog : public platform::forms::Form {
    Q_OBJECT
public:
    frmDialog()
    {
        // With frmZkouska at 0,0 and 6000 by 4500, this dialog spans 3000 to 6000 across and 3000
        // to 5000 down: over its bottom right corner and past its lower edge.
        move(3000, 3000, 3000, 2000);
        Label1 = new platform::forms::Label(this, QStringLiteral("Label1"));
    }
    platform::forms::Label *Label1;
};
