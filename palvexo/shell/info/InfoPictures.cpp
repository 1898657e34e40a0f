#include "InfoPictures.h"

namespace InfoPictures {

QLabel *placeholder(const QString &objectName, const QString &subject, const QSize &size)
{
    auto *label = new QLabel(subject.trimmed());
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFixedSize(size);
    label->setWordWrap(true);
    QFont f = label->font();
    f.setPixelSize(22);
    label->setFont(f);
    return label;
}

} // namespace InfoPictures
