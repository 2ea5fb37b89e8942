// The question archives "dat/tmdb/<n>.dat": one per folder content/questions/<n>/, holding
//  - course.ini, the frame script (UTF-8 in the sources; GBK with CR LF in the archive),
//  - slide.scr, the demonstration script (the same conversion), when the folder has one,
//  - the frame images that images.txt lists, one a line: "<name> <width> <height> <label>", drawn here as
//    labelled placeholders with the hot-spot rectangles of the frames that show them outlined;
// or, for a folder with a question source (question.txt, see QuestionSource.h), all of these generated from
// it: the frame script, a screenshot per frame (FrameScreens.h), the pictures the class asks for, each
// reading its label from the label table, and the demonstration derived from the class (LiveDemonstration.h).
#include "ArchiveWriter.h"
#include "CourseStep.h"
#include "FrameScript.h"
#include "Gbk.h"
#include "FrameScreens.h"
#include "GuiForDrawing.h"
#include "LabelDrawing.h"
#include "Labels.h"
#include "LiveDemonstration.h"
#include "QuestionSource.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int kMaxImageSide = 4096;

bool readQuestionFile(const fs::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

// The program reads the scripts as GBK text files whose lines end in CR LF.
bool toScriptBytes(const std::string& utf8, std::string& bytes, std::string& error)
{
    std::string crlf;
    for (char c : utf8) {
        if (c == '\r')
            continue;
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    bytes = gbk::fromUtf8(crlf);
    if (gbk::toUtf8(bytes) != crlf) {
        error = "text that GBK cannot hold";
        return false;
    }
    return true;
}

// Frame script values by key ("backG_1" → "bk_1.jpg"), read the simple way the sources are written.
std::map<std::string, std::string> scriptValues(const std::string& script)
{
    std::map<std::string, std::string> values;
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto equals = line.find('=');
        if (equals != std::string::npos && line[0] != '[' && line[0] != ';')
            values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

// The hot spots of every frame whose background is `image`.
std::vector<CRect> hotSpotsOf(const std::map<std::string, std::string>& values, const std::string& image)
{
    std::vector<CRect> spots;
    for (int j = 1; j <= 30; ++j) {
        const auto background = values.find("backG_" + std::to_string(j));
        if (background == values.end() || background->second != image)
            continue;
        const auto focus = values.find("focus_" + std::to_string(j));
        if (focus == values.end())
            continue;
        for (const framescript::Figure& figure : framescript::parseFocus(focus->second))
            if (figure.kind == 0)
                spots.push_back(figure.rect);
    }
    return spots;
}

std::string placeholderJpeg(int width, int height, const QString& label, const std::vector<CRect>& spots)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(236, 240, 246));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(120, 140, 170), 2));
    painter.drawRect(1, 1, width - 3, height - 3);
    QFont font(coursegen::kFontFamily);
    font.setPixelSize(std::max(12, std::min(28, height / 12)));
    painter.setFont(font);
    painter.setPen(QColor(40, 60, 90));
    painter.drawText(QRect(0, 0, width, height / 3), Qt::AlignCenter | Qt::TextWordWrap, label);
    painter.setPen(QPen(QColor(200, 30, 30), 3));
    for (const CRect& spot : spots)
        painter.drawRect(spot.left, spot.top, spot.right - spot.left - 1, spot.bottom - spot.top - 1);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

struct ImageLine {
    std::string name;
    int width { 0 };
    int height { 0 };
    std::string label;
};

bool readImageList(const fs::path& list, std::vector<ImageLine>& images, std::string& error)
{
    std::string text;
    if (!readQuestionFile(list, text)) {
        error = "cannot read " + list.string();
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ImageLine image;
        fields >> image.name >> image.width >> image.height;
        std::getline(fields >> std::ws, image.label);
        if (image.name.empty() || image.width <= 0 || image.height <= 0 || image.width > kMaxImageSide ||
            image.height > kMaxImageSide) {
            error = list.string() + ": bad line \"" + line + "\"";
            return false;
        }
        images.push_back(image);
    }
    return true;
}

void addImages(const std::vector<ImageLine>& images, const std::map<std::string, std::string>& values,
               CArchiveWriter& archive)
{
    for (const ImageLine& image : images)
        archive.AddFile(image.name, placeholderJpeg(image.width, image.height, QString::fromStdString(image.label),
                                                    hotSpotsOf(values, image.name)));
}

std::string jpegOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

// A picture the class asks for: a dialog button (its "in" look lit), or the face of what it stands for,
// with its label and its picture.
std::string questionPicture(const coursegen::SourcePicture& picture, int number, const coursegen::LabelTable& labels)
{
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    const bool lit = picture.name.find("_in.") != std::string::npos;
    image.fill(lit ? QColor(255, 231, 162) : QColor(240, 240, 240));
    QPainter painter(&image);
    painter.setPen(lit ? QColor(214, 160, 60) : QColor(112, 112, 112));
    painter.drawRect(0, 0, picture.width - 1, picture.height - 1);
    const coursegen::Label own { picture.caption };
    coursegen::drawLabel(painter, QRect(0, 0, picture.width, picture.height),
                         picture.caption.empty() ? labels.ofPicture(picture.name, number) : &own, QColor(20, 20, 20));
    painter.end();
    return jpegOf(image);
}

// The texts and pictures of a question source, and its demonstration derived from its class (when one
// is registered) on the archive that holds the rest.
bool generateFromSource(const std::string& text, const fs::path& file, int number, const coursegen::LabelTable& labels,
                        coursegen::LiveStage& stage, CArchiveWriter& archive, std::string& error)
{
    coursegen::QuestionSource source;
    if (!coursegen::parseQuestionSource(text, number, source, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    if (!coursegen::applyLabels(source, labels, error))
        return false;
    std::string bytes;
    if (!toScriptBytes(coursegen::frameScript(source), bytes, error))
        return false;
    archive.AddFile("course.ini", bytes);
    for (std::size_t i = 0; i < source.frames.size(); ++i)
        archive.AddFile(coursegen::backgroundName(int(i + 1)), jpegOf(coursegen::frameScreen(source, int(i + 1), labels)));
    for (const coursegen::SourcePicture& picture : source.pictures) {
        if (picture.caption.empty() && !labels.ofPicture(picture.name, number)) {
            error = "picture " + picture.name + " has no label and no icon: name it under [question] or [question " +
                    std::to_string(number) + "] in content/labels";
            return false;
        }
        archive.AddFile(picture.name, questionPicture(picture, number, labels));
    }
    if (!coursegen::LiveStage::playable(number))
        return true;
    std::string slide;
    if (!stage.demonstrate(source, archive, slide, error) || !toScriptBytes(slide, bytes, error))
        return false;
    archive.AddFile("slide.scr", bytes);
    return true;
}

bool buildQuestion(const fs::path& folder, int number, const coursegen::LabelTable& labels, coursegen::LiveStage& stage,
                   const fs::path& target, std::string& error)
{
    CArchiveWriter archive;
    if (std::string source; readQuestionFile(folder / "question.txt", source)) {
        if (!generateFromSource(source, folder / "question.txt", number, labels, stage, archive, error))
            return false;
    } else {
        std::string script, slide, bytes;
        if (!readQuestionFile(folder / "course.ini", script)) {
            error = "no course.ini";
            return false;
        }
        readQuestionFile(folder / "slide.scr", slide);
        std::vector<ImageLine> images;
        if (!readImageList(folder / "images.txt", images, error))
            return false;
        addImages(images, scriptValues(script), archive);
        if (!toScriptBytes(script, bytes, error))
            return false;
        archive.AddFile("course.ini", bytes);
        if (!slide.empty()) {
            if (!toScriptBytes(slide, bytes, error))
                return false;
            archive.AddFile("slide.scr", bytes);
        }
    }
    if (!archive.WriteFile(target.string())) {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

bool buildQuestionArchives(const coursegen::Options& options, std::string& error)
{
    const fs::path sources = options.content / "questions";
    if (!fs::is_directory(sources))
        return true;
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    coursegen::LiveStage stage(options.out);
    const fs::path tmdb = options.out / "dat" / "tmdb";
    fs::create_directories(tmdb);
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        const std::string number = entry.path().filename().string();
        if (!entry.is_directory() || number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit))
            continue;
        if (!buildQuestion(entry.path(), std::stoi(number), labels, stage, tmdb / (number + ".dat"), error)) {
            error = "question " + number + ": " + error;
            return false;
        }
    }
    return true;
}

// After the shared archives: a question's demonstration is derived from its class played on the course's
// own pictures.
COURSEGEN_STEP(1010, "question archives", buildQuestionArchives);

}  // namespace
