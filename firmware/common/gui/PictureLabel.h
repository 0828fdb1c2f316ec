#pragma once
// A picture that takes clicks (the channel pictures of the Control tabs).

#include <QLabel>
#include <QMouseEvent>

namespace vaskor {

class PictureLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            emit clicked();
        QLabel::mousePressEvent(e);
    }
};

}  // namespace vaskor
