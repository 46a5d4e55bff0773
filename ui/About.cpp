#include "ui/About.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "state/globals.h"
#include "ui/BitBtn.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui_About.h"
#include "zonaro_product.h"

namespace zonaro {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui_(std::make_unique<Ui::TAboutBox>())
{
    ui_->setupUi(this);
    setFixedSize(346, 183);
    ui_->ProductName->setText(
        QStringLiteral("%1, version %2").arg(QString::fromUtf8(product::Name), QString::fromUtf8(product::Version)));
    ui_->Copyright->setText(QStringLiteral("E-mail: %1").arg(QString::fromUtf8(product::Contact)));

    const QFont font = FormFont("MS Sans Serif", 11, true);
    for (QLabel* label : {ui_->ProductName, ui_->Version, ui_->Copyright, ui_->Comments}) {
        label->setFont(font);
        label->setForegroundRole(QPalette::ButtonText);
        label->adjustSize();
    }
    ui_->OKButton->setFont(font);
    ui_->OKButton->setIcon(CheckMarkGlyph());
    ui_->OKButton->setIconSize(QSize(18, 18));

    // The picture is drawn at the screen's pixel density, so it stays crisp
    // when the desktop scales windows up.
    ui_->ProgramIcon->setPixmap(ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    // Centred on the screen every time, not over the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    ui_->OKButton->setFocus();
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

} // namespace zonaro
