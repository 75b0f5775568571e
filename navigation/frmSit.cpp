#include "navigation/frmSit.h"

using namespace platform::forms;

frmSit::frmSit() : Form(QStringLiteral("frmSit"))
{
    setCaption(QStringLiteral("Zobrazení fotografií"));
    move(0, 0, 12000, 9000);
    setVisible(false);
    imgFoto = new ControlArray<Image>(this, QStringLiteral("imgFoto"));
    imgSkupina = new ControlArray<Image>(this, QStringLiteral("imgSkupina"));
    imgBtnHlavni = new ControlArray<Image>(this, QStringLiteral("imgBtnHlavni"));
    Label1 = new Label(this, QStringLiteral("Label1"));
}

frmSit::~frmSit() = default;

void frmSit::onLoad() {}
void frmSit::Zobraz() {}
void frmSit::Form_KeyDown(int &, int) {}
void frmSit::Form_Click() {}
void frmSit::Form_MouseMove(int, int, double, double) {}
void frmSit::Label1_Click() {}
void frmSit::imgFoto_MouseMove(int, int, int, double, double) {}
void frmSit::imgFoto_Click(int) {}
void frmSit::imgFoto_DblClick(int) {}
void frmSit::imgSkupina_Click(int) {}
void frmSit::imgBtnHlavni_Click(int) {}
void frmSit::imgBtnHlavni_MouseDown(int, int, int, double, double) {}
void frmSit::imgBtnHlavni_MouseUp(int, int, int, double, double) {}
void frmSit::Zpet() {}
QString frmSit::SvislyText(const QString &text) { return text; }
void frmSit::Najed(int) {}
bool frmSit::MaVybranou() const { return false; }
