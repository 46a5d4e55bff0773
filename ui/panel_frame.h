#pragma once
// The main window's panel: a group box whose frame line runs through the
// middle of its caption, so that the caption labels the panel without a
// line of its own. The caption is a place's name as written: an ampersand
// in it ("Trinidad & Tobago") is drawn, not taken for the mark of a
// keyboard shortcut.
#include <QGroupBox>

namespace zonaro {

class PanelFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Where the frame line runs, from the top; where the caption's room
    // starts, from the left; and the room kept clear on each side of the
    // caption.
    static constexpr int LineTop = 7;
    static constexpr int CaptionLeft = 6;
    static constexpr int CaptionPadding = 2;

protected:
    // The group box takes a caption's ampersand for a shortcut of its own
    // (Alt and the next character); the panels have none.
    bool event(QEvent* event) override;
    // Drawn here rather than by a style sheet: a sheet keeps rules and
    // polish data for every control inside the panels, and those were a
    // third of a megabyte of the idle clock's memory.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zonaro
