#pragma once

#include <QWidget>

// A filled figure with a black outline one pixel wide. Its fill is solid or
// a hatch in the fill colour; the gaps of a hatch stay transparent, so what
// lies beneath shows through.
class TShape : public QWidget {
    Q_OBJECT
    Q_PROPERTY(ShapeType shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)

public:
    enum ShapeType { stRectangle, stRoundRect };
    Q_ENUM(ShapeType)

    explicit TShape(QWidget *parent = nullptr);

    ShapeType shape() const { return shape_; }
    void setShape(ShapeType shape);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor &color);
    Qt::BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(Qt::BrushStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeType shape_ = stRectangle;
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
};
