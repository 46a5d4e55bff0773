#include "ui/Config.h"

namespace zonaro {

TfrmConfig::TfrmConfig(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmConfig");
    setWindowTitle("Setup");
}

} // namespace zonaro
