#include "scene/radio_control.h"

#include <QPainter>
#include <QStyleOptionButton>

#include "scene/parent_view.h"

namespace vm::scene {

RadioControl::RadioControl(ParentView& parent) : QRadioButton(&parent), parent_(parent)
{
    setAutoExclusive(false);  // the scene keeps the group exclusive
    setFocusPolicy(Qt::ClickFocus);  // a tab stop only while checked
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RadioControl::paintEvent(QPaintEvent*)
{
    if (buffer_.size() != size())
        buffer_ = QImage(size(), QImage::Format_RGB32);
    Surface surface{reinterpret_cast<std::uint32_t*>(buffer_.bits()), buffer_.width(), buffer_.height(),
                    buffer_.bytesPerLine() / 4};
    parent_.paintBeneath(surface, geometry(), pos());
    {
        QStyleOptionButton opt;
        initStyleOption(&opt);
        QPainter painter(&buffer_);
        style()->drawControl(QStyle::CE_RadioButton, &opt, &painter, this);
    }
    QPainter(this).drawImage(0, 0, buffer_);
}

}  // namespace vm::scene
