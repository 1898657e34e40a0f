#pragma once
#include <QLabel>
#include <QSize>
#include <QString>

// The pictures of the information windows. Until the real artwork is delivered each one
// is a framed panel that names what it will show.
namespace InfoPictures {
QLabel *placeholder(const QString &objectName, const QString &subject, const QSize &size);
}
