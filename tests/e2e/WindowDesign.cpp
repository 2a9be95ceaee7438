#include "WindowDesign.h"

#include <QFile>
#include <QXmlStreamReader>

#include <stdexcept>

namespace {

// Reads the elements inside the current one as numbers by their names, such
// as x, y, width and height inside <rect>.
std::map<QString, int> ReadNumbers(QXmlStreamReader &xml)
{
    std::map<QString, int> numbers;
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        numbers[name] = xml.readElementText().toInt();
    }
    return numbers;
}

// The value element of a <property>, read as its numbers.
std::map<QString, int> ReadPropertyNumbers(QXmlStreamReader &xml)
{
    std::map<QString, int> numbers;
    while (xml.readNextStartElement())
        numbers = ReadNumbers(xml);
    return numbers;
}

class FormReader {
public:
    explicit FormReader(QXmlStreamReader &xml) : xml_(xml) {}

    // The top-level <widget>: the window itself, whose "position" is its
    // place on the screen and whose children lie in its client area.
    void ReadForm(WindowDesign::Rect &window, std::map<std::string, WindowDesign::Rect> &controls,
                  std::map<std::string, std::string> &parents)
    {
        controls_ = &controls;
        parents_ = &parents;
        window = ReadWidget({}, {});
        window.left = position_.left;
        window.top = position_.top;
    }

private:
    // A control's geometry is relative to its parent's; its children come
    // after its own properties, so they find its place already read.
    WindowDesign::Rect ReadWidget(WindowDesign::Rect parent, const std::string &parentName)
    {
        const std::string name =
            xml_.attributes().value(QLatin1StringView("name")).toString().toStdString();
        WindowDesign::Rect rect{parent.left, parent.top, 0, 0};
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"property")
                ReadProperty(parent, rect);
            else
                ReadChildren(rect, name);
        }
        (*controls_)[name] = rect;
        (*parents_)[name] = parentName;
        return rect;
    }

    void ReadProperty(WindowDesign::Rect parent, WindowDesign::Rect &rect)
    {
        const QStringView property = xml_.attributes().value(QLatin1StringView("name"));
        if (property == u"geometry") {
            std::map<QString, int> numbers = ReadPropertyNumbers(xml_);
            rect = {parent.left + numbers[QStringLiteral("x")],
                    parent.top + numbers[QStringLiteral("y")], numbers[QStringLiteral("width")],
                    numbers[QStringLiteral("height")]};
        } else if (property == u"position") {
            std::map<QString, int> numbers = ReadPropertyNumbers(xml_);
            position_ = {numbers[QStringLiteral("x")], numbers[QStringLiteral("y")], 0, 0};
        } else {
            xml_.skipCurrentElement();
        }
    }

    // Widgets inside the current element, also where layouts hold them.
    void ReadChildren(WindowDesign::Rect parent, const std::string &parentName)
    {
        if (xml_.name() == u"widget") {
            ReadWidget(parent, parentName);
            return;
        }
        if (xml_.name() != u"layout" && xml_.name() != u"item") {
            xml_.skipCurrentElement();
            return;
        }
        while (xml_.readNextStartElement())
            ReadChildren(parent, parentName);
    }

    QXmlStreamReader &xml_;
    std::map<std::string, WindowDesign::Rect> *controls_ = nullptr;
    std::map<std::string, std::string> *parents_ = nullptr;
    WindowDesign::Rect position_;
};

} // namespace

const WindowDesign &WindowDesign::Game()
{
    static const WindowDesign design(MOROBIN_DESIGN);
    return design;
}

WindowDesign::WindowDesign(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the design " + path);
    QXmlStreamReader xml(&file);
    FormReader reader(xml);
    // <ui> holds the form's <widget> beside other elements.
    if (xml.readNextStartElement()) {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"widget") {
                reader.ReadForm(window_, controls_, parents_);
            } else if (xml.name() == u"tabstops") {
                while (xml.readNextStartElement())
                    tabOrder_.push_back(xml.readElementText().toStdString());
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    if (xml.hasError() || window_.width == 0)
        throw std::runtime_error("the design " + path + " has no readable form");
}

WindowDesign::Rect WindowDesign::Control(const std::string &name) const
{
    const auto found = controls_.find(name);
    if (found == controls_.end())
        throw std::runtime_error("the design has no control " + name);
    return found->second;
}

std::vector<std::string> WindowDesign::TabOrderInside(const std::string &container) const
{
    std::vector<std::string> inside;
    for (const std::string &name : tabOrder_) {
        const auto parent = parents_.find(name);
        if (parent != parents_.end() && parent->second == container)
            inside.push_back(name);
    }
    return inside;
}
