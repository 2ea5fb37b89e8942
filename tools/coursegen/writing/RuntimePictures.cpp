// The shared pictures the question runtime itself asks for, in the shared archive "share":
//  - bk_finish.jpg, the face of the finish panel on a question's last frame. The panel stands with its
//    top-left corner 137 pixels left of and 74 above the frame's centre, so the picture is 274 x 148 and
//    centred on the frame.
#include "CourseStep.h"
#include "DrawingScale.h"
#include "GuiForDrawing.h"
#include "SharedArchives.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kFinishWidth = 274;
constexpr int kFinishHeight = 148;

QImage finishPicture()
{
    QImage image = coursegen::canvas(QSize(kFinishWidth, kFinishHeight));
    QPainter painter(&image);
    QLinearGradient face(0, 0, 0, kFinishHeight);
    face.setColorAt(0, QColor(236, 244, 255));
    face.setColorAt(1, QColor(198, 220, 248));
    painter.fillRect(QRect(0, 0, kFinishWidth, kFinishHeight), face);
    painter.setPen(QPen(QColor(27, 95, 174), 2));
    painter.drawRect(1, 1, kFinishWidth - 3, kFinishHeight - 3);
    painter.fillRect(2, 2, kFinishWidth - 4, 30, QColor(27, 95, 174));
    QFont font(coursegen::kFontFamily);
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 2, kFinishWidth, 30), Qt::AlignCenter, QString::fromUtf8("操作完成"));
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(QColor(20, 60, 110));
    painter.drawText(QRect(10, 40, kFinishWidth - 20, 60), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8("恭喜您，本题已完成！"));
    font.setPixelSize(12);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(60, 80, 110));
    painter.drawText(QRect(10, 100, kFinishWidth - 20, 40), Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8("可重做本题，或进入下一题"));
    painter.end();
    return image;
}

bool drawRuntimePictures(const coursegen::Options&, std::string&)
{
    coursegen::GuiForDrawing gui;
    coursegen::AddSharedPictures({ { "share\\bk_finish.jpg", finishPicture() } });
    return true;
}

COURSEGEN_PICTURE_STEP(40, "runtime's shared pictures", drawRuntimePictures);

}  // namespace
