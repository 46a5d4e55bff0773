/*
 * Compares the width a label's or button's text needs in its font with the width its control
 * leaves visible, and puts texts that do not fit into the tooltip. A property on the widget marks
 * the tooltips set here, so that a later call can renew or clear them. Nothing follows later
 * changes: a new text, font or size needs another call.
 */
#include "ui/fitted_texts.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace zonaro {

namespace {

// The gap the style leaves between a button's picture and its text.
constexpr int IconGap = 4;

// The text as drawn: a "&" marks the shortcut's letter, "&&" is one "&".
QString shownText(QString text)
{
    // The pairs are set aside first, or removing the single "&" would take them too: "Save &&
    // &Exit" becomes "Save & Exit".
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width that the parent leaves visible of the widget.
int visibleWidth(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return widget->width();
    // A widget 50 wide at x 80 in a parent 100 wide shows 20; one that starts beyond the parent's
    // right edge shows 0, not a negative width.
    return std::max(0, std::min(widget->width(), parent->width() - widget->x()));
}

int neededWidth(const QWidget* widget, const QString& text)
{
    const QFontMetrics metrics(widget->font());
    int width = 0;
    // Lines stand below each other, so the widest one counts, not their sum.
    for (const QString& line : text.split(QLatin1Char('\n')))
        width = std::max(width, metrics.horizontalAdvance(line));
    return width;
}

}  // namespace

bool showsWholeText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A wrapping label counts as whole without being measured, as only widths are compared
        // here.
        if (label->wordWrap() || label->text().isEmpty())
            return true;
        const QString text = label->textFormat() == Qt::PlainText ? label->text() : shownText(label->text());
        const int room = std::min(label->contentsRect().width(), visibleWidth(label)) - 2 * label->margin() -
            2 * label->indent();
        return neededWidth(label, text) <= std::max(0, room);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return true;
        // What the button draws: the text, and the icon with its gap before
        // it, inside the frame.
        const int content = neededWidth(button, shownText(button->text())) +
            (button->icon().isNull() ? 0 : button->iconSize().width() + IconGap);
        // The frame takes room on both sides: a content of 60 with a frame of 2 needs 64.
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        return content + 2 * frame <= visibleWidth(button);
    }
    return true;
}

void showCutTextsInToolTips(QWidget* root)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out root itself, which may be a label or button too.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            text = label->textFormat() == Qt::PlainText ? label->text() : shownText(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            text = shownText(button->text());
        else
            continue;
        // Unset reads as false, so a tooltip that came from elsewhere is left alone.
        const bool ours = widget->property("zonaroCutText").toBool();
        if (!widget->toolTip().isEmpty() && !ours)
            continue;
        const bool cut = !showsWholeText(widget);
        // Tooltip and mark change together; without the mark, the next call would take this
        // tooltip for the control's own and never update it.
        widget->setToolTip(cut ? text : QString());
        widget->setProperty("zonaroCutText", cut);
    }
}

}  // namespace zonaro
