// The photo viewer: one picture in a small window over the current one, or
// the full-screen photographs of a list of recipes, stepped by pointer zones,
// clicks and arrows, or every five seconds as a slide show.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/timer.h"

#include <QList>
#include <cstdint>
#include <memory>

class frmFotoBig : public platform::forms::Form {
    Q_OBJECT
public:
    frmFotoBig();
    ~frmFotoBig() override;

    // Male: the picture "foto\" + ObrName below the media root. Otherwise the
    // photographs of the recipe IDs in pSeznam from pPozice on, as a slide show
    // when PautPosun is set. An empty list or a start outside it only beeps. A
    // viewer still open closes first.
    static void Zobraz(const QString &ObrName, bool PautPosun = false, bool Male = false,
        const QList<int> &pSeznam = {}, int pPozice = 0);
    // Stops the slide show and closes the viewer; once per opening.
    void Skryj();

    // What the viewer shows: the photographs of a list of recipes (else one
    // picture), that list, the place in it and the recipe whose photograph
    // is shown; the pointer's zone ("" the centre).
    bool Prochazi() const { return Prohlizeni; }
    const QList<int> &SeznamFotek() const { return FotoIds; }
    int PoziceFotky() const { return FotoPos; }
    int32_t ZobrazenaFotka() const { return FotoId; }
    const QString &SmerUkazatele() const { return Smer; }

    void Form_Click();
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyPress(int &KeyAscii);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void imgPosun_MouseMove(int Button, int Shift, double X, double Y);
    void tmrPosun_Timer();

protected:
    void onDeactivate() override;

private:
    platform::forms::Timer *tmrPosun;
    platform::forms::Image *imgPosun;

    bool Prohlizeni = false;
    QList<int> FotoIds;
    int16_t FotoPos = 0;
    int32_t FotoId = 0;
    QString Smer;
    double PosledniPosun = 0; // platform::system::clockSeconds(); 0 = never dragged
    int16_t IntervalPosunu = 0;

    void Otevri(const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice);
    void NactiFoto();
    bool BeziPrezentace() const;

    std::unique_ptr<platform::dao::Recordset> rsRecepty;
    int32_t PocatekX = 0;
    int32_t PocatekY = 0;
    bool m_otevreno = false;
    bool m_zavreno = false;
};
