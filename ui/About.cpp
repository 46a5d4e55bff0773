/*
 * Fills the About box from the product constants, gives its labels and button their font and
 * pictures, and centres it on the primary screen. The constructor does all the work, and the
 * destructor clears the global pointer to the box.
 */
#include "ui/About.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "state/globals.h"
#include "ui/BitBtn.h"
#include "ui/fitted_texts.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui_About.h"
#include "zonaro_product.h"

namespace zonaro {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(std::make_unique<Ui::TAboutBox>())
{
    m_ui->setupUi(this);
    // The size is fixed before the centring below, which relies on width() and height().
    setFixedSize(346, 183);
    m_ui->ProductName->setText(
        tr("%1, version %2", "%1: the program's name, %2: its version")
            .arg(QString::fromUtf8(product::Name), QString::fromUtf8(product::Version)));
    m_ui->Copyright->setText(tr("E-mail: %1", "the author's contact line; %1: an e-mail address")
                                 .arg(QString::fromUtf8(product::Contact)));

    const QFont font = formFont("MS Sans Serif", 11, true);
    for (QLabel* label : {m_ui->ProductName, m_ui->Version, m_ui->Copyright, m_ui->Comments}) {
        label->setFont(font);
        label->setForegroundRole(QPalette::ButtonText);
        // The label is resized after its text and font are set, because both determine the size it
        // needs.
        label->adjustSize();
    }
    m_ui->OKButton->setFont(font);
    m_ui->OKButton->setIcon(checkMarkGlyph());
    m_ui->OKButton->setIconSize(QSize(18, 18));

    // The picture is drawn at the screen's pixel density, so it stays crisp
    // when the desktop scales windows up.
    m_ui->ProgramIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    // Centred on the screen every time, not over the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The screen's origin need not be zero, so it is added. On a 1920 by 1080 screen at the
        // origin, the box lands at 787, 448.
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    showCutTextsInToolTips(this);
    m_ui->OKButton->setFocus();
}

TAboutBox::~TAboutBox()
{
    // The global is cleared only if it still points here, so a box made later keeps its entry.
    if (AboutBox == this)
        AboutBox = nullptr;
}

}  // namespace zonaro
