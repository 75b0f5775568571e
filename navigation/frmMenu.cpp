#include "navigation/frmMenu.h"

using namespace platform::forms;

frmMenu::frmMenu() : Form(QStringLiteral("frmMenu"))
{
    Text1 = new TextBox(this, QStringLiteral("Text1"));
    tmrPodmenu = new Timer(this, QStringLiteral("tmrPodmenu"));
    lblNadpis = new Label(this, QStringLiteral("lblNadpis"));
    lblOdkaz = new ControlArray<Label>(this, QStringLiteral("lblOdkaz"));
    lblOdkaz->create(0);
}

frmMenu::~frmMenu() = default;

void frmMenu::Zobraz(const QString &, float, int32_t, float, bool) {}
void frmMenu::Form_Activate() {}
void frmMenu::Form_KeyDown(int &, int) {}
void frmMenu::Form_KeyPress(int &) {}
void frmMenu::Form_Load() {}
void frmMenu::Form_MouseMove(int, int, double, double) {}
void frmMenu::Form_Unload(int &) {}
void frmMenu::lblOdkaz_Click(int) {}
void frmMenu::lblOdkaz_MouseMove(int, int, int, double, double) {}
void frmMenu::tmrPodmenu_Timer() {}
void frmMenu::onLoad() { Form_Load(); }
void frmMenu::onUnload(int &cancel) { Form_Unload(cancel); }
void frmMenu::onActivate() { Form_Activate(); }
void frmMenu::VyberSousedni(int) {}
