#pragma once
// A push button with a picture at a fixed margin from its left edge and the
// caption centred in the room to the right of the picture. The OK and Cancel
// buttons use it so that the check mark and the cross keep one place on
// every button, whatever the length of its caption.
#include <QPushButton>

namespace zonaro {

class GlyphButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int Margin READ margin WRITE setMargin)
public:
    explicit GlyphButton(QWidget* parent = nullptr);

    // Pixels between the left edge and the picture.
    int margin() const { return m_margin; }
    void setMargin(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_margin = 2;
};

}  // namespace zonaro
