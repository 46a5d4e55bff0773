// The panels draw their frame and caption themselves; Qt's style-sheet
// engine, given the rule that describes the same look, is the reference.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "ui/fonts.h"
#include "ui/panel_frame.h"

namespace zonaro {
namespace {

const char* const PanelRule = "QGroupBox { border: 1px solid palette(mid); margin-top: 7px; }"
                              "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                              " left: 6px; padding: 0px 2px; }";

// A panel as the main window builds it, with one black clock label inside,
// drawn on a window of its own.
QImage drawnPanel(bool byStyleSheet, const QString& caption, const QFont& font, bool enabled)
{
    QWidget client;
    client.resize(290, 72);
    QGroupBox* frame = byStyleSheet ? new QGroupBox(&client) : new PanelFrame(&client);
    if (byStyleSheet)
        client.setStyleSheet(QString::fromLatin1(PanelRule));
    frame->setGeometry(12, 6, 265, 57);
    frame->setFont(font);
    if (byStyleSheet) {
        // The rule's caption is in the window text colour: that of the
        // buttons' text in every state, as a panel draws its own.
        QPalette palette = frame->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
        frame->setPalette(palette);
    }
    frame->setTitle(caption);
    frame->setEnabled(enabled);
    auto* label = new QLabel(frame);
    label->setGeometry(8, 24, 99, 19);
    label->setAutoFillBackground(true);
    QPalette black = label->palette();
    black.setColor(QPalette::Window, Qt::black);
    label->setPalette(black);
    client.show();
    QApplication::processEvents();
    return client.grab().toImage();
}

// Dark pixels in the caption's band, above the clock label.
int captionInk(const QImage& panel)
{
    int dark = 0;
    for (int y = 0; y < 6 + 24; ++y)
        for (int x = 0; x < panel.width(); ++x)
            dark += qGray(panel.pixel(x, y)) < 128 ? 1 : 0;
    return dark;
}

TEST(PanelFrame, DrawsWhatTheStyleSheetRuleForItsLookDraws)
{
    const QFont captionFont = formFont("System", 13, true);
    QFont otherFace("DejaVu Sans");
    otherFace.setPointSize(9);
    for (const QString& caption :
         {QStringLiteral("Local Time: CST/CDT"), QStringLiteral("Park Ridge - IL"),
          QStringLiteral("London - United Kingdom"), QString(),
          QStringLiteral("Llanfairpwllgwyngyll - Isle of Anglesey, Wales, United Kingdom")})
        for (const QFont& font : {captionFont, otherFace})
            for (bool enabled : {true, false}) {
                SCOPED_TRACE(caption.toStdString() + " / " + font.family().toStdString() +
                             (enabled ? "" : " / disabled"));
                EXPECT_EQ(drawnPanel(false, caption, font, enabled),
                          drawnPanel(true, caption, font, enabled));
            }
}

TEST(PanelFrame, DrawsAnAmpersandOfACaptionAsWritten)
{
    const QFont font = formFont("System", 13, true);
    // Taken for shortcut marks, "&&" would draw one ampersand, as "&" does.
    const int one = captionInk(drawnPanel(false, QStringLiteral("&"), font, true));
    EXPECT_GT(one, 0);
    EXPECT_GT(captionInk(drawnPanel(false, QStringLiteral("&&"), font, true)), one * 3 / 2);
}

TEST(PanelFrame, CaptionAmpersandMakesNoKeyboardShortcut)
{
    QWidget window;
    window.resize(290, 140);
    auto* frame = new PanelFrame(QStringLiteral("Trinidad & Tobago"), &window);
    frame->setGeometry(12, 6, 265, 57);
    auto* setup = new QPushButton(QStringLiteral("Setup"), frame);
    setup->setGeometry(208, 22, 44, 23);
    auto* elsewhere = new QPushButton(QStringLiteral("Other"), &window);
    elsewhere->setGeometry(12, 80, 60, 23);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere->setFocus();
    // A group box would take Alt and the character after its ampersand, a
    // space here, and move the focus into itself.
    QTest::keyClick(&window, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), elsewhere);
}

}  // namespace
}  // namespace zonaro
