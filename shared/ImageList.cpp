#include "shared/ImageList.h"

TImageList::TImageList(int Width, int Height, QObject *parent)
    : QObject(parent), width_(std::max(0, Width)), height_(std::max(0, Height)) {}

QImage TImageList::Fitted(const QImage &Image) const {
    QImage Result =
        Image.size() == QSize(width_, height_)
            ? Image
            : Image.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Result.convertToFormat(QImage::Format_ARGB32);
}

int TImageList::Add(const QImage &Image) {
    images_.append(Fitted(Image));
    emit Change();
    return Count() - 1;
}

void TImageList::Replace(int Index, const QImage &Image) {
    if (Index < 0 || Index >= Count())
        return;
    images_[Index] = Fitted(Image);
    emit Change();
}

void TImageList::Delete(int Index) {
    if (Index < 0 || Index >= Count())
        return;
    images_.removeAt(Index);
    emit Change();
}

void TImageList::Clear() {
    if (images_.isEmpty())
        return;
    images_.clear();
    emit Change();
}

QImage TImageList::GetBitmap(int Index) const {
    if (Index >= 0 && Index < Count())
        return images_.at(Index);
    QImage Blank(width_, height_, QImage::Format_ARGB32);
    Blank.fill(Qt::transparent);
    return Blank;
}
