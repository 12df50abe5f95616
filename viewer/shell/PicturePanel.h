#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <memory>

// A panel painted with pictures: a left and a right picture at their own
// widths and a middle one stretched between them, or one picture stretched
// over the whole panel. Children sit on top of the pictures.
class PicturePanel : public QWidget {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget* parent);

    void setPictures(const QString& left, const QString& middle, const QString& right);
    void setPicture(const QString& stretched);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> m_left, m_middle, m_right;
};
