#pragma once
// TImageList: images of one size kept for the suite's buttons (TBtnMetal::setImageList).

#include <QImage>
#include <QList>
#include <QObject>

// A list of images of one size, shared by several buttons and not owned by them. Every change
// emits Change(); the buttons that use the list repaint.
class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(int Width, int Height, QObject *parent = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Count() const { return int(images_.size()); }

    // The image is scaled to the list's size when it has another one. Returns its index.
    int Add(const QImage &Image);
    void Replace(int Index, const QImage &Image);
    void Delete(int Index);
    void Clear();

    // The image at Index; a fully transparent image of the list's size when Index is out of range.
    QImage GetBitmap(int Index) const;

signals:
    void Change();

private:
    QImage Fitted(const QImage &Image) const;

    int width_;
    int height_;
    QList<QImage> images_;
};
