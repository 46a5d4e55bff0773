#pragma once
// A push button with a picture at a fixed margin from its left edge and the
// caption centred in the room to the right of the picture. The OK and Cancel
// buttons use it so that the check mark and the cross keep one place on
// every button, whatever the length of its caption.
#include <QPushButton>

namespace zonaro {

class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(int Margin READ Margin WRITE SetMargin)
public:
    explicit TBitBtn(QWidget* parent = nullptr);

    // Pixels between the left edge and the picture.
    int Margin() const { return margin_; }
    void SetMargin(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int margin_ = 2;
};

} // namespace zonaro
