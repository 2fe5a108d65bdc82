// The frame the three reconstruction pages share: titles and inputs on the
// left, the explanatory picture on the right, and the builders of their
// input grid, result panel and picture frame.
#pragma once

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <utility>

class QGridLayout;

struct PageFrame {
    QFrame* frame;
    QVBoxLayout* column;   // left: titles, inputs, results
    QVBoxLayout* picture;  // right: the explanatory picture
};

// Builds the page's frame, with the page's help context.
PageFrame MakePageFrame(QWidget* page, const char* frameName, int helpContext);

QLabel* Title(QWidget* parent, const char* name, int tag);
QLabel* ResultLabel(QWidget* parent, const char* name);

// Label and field pairs in rows of a grid.
QGridLayout* InputGrid(QVBoxLayout* column, std::initializer_list<std::pair<QLabel*, QLineEdit*>> rows);

QFrame* ResultPanel(QWidget* parent, const char* name, std::initializer_list<std::pair<QLabel*, QLabel*>> rows);

QFrame* PictureFrame(QWidget* parent, const char* frameName, const char* imageName, QLabel*& image);

// The page's picture, decoded when asked for; a null image when it cannot be.
using PictureSource = std::function<QImage()>;

// Shows the picture in its label and sizes the frame to it plus `extra`
// (a frame without a picture shrinks to `extra`).
void ShowPicture(QLabel* image, QFrame* frame, const QImage& picture, QSize extra = {0, 0});
