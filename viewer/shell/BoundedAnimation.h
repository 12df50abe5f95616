#pragma once

#include <QObject>

class QMovie;

// Plays a picture that loops by itself for a few rounds, then rests it on
// its first frame until asked again. A picture that moves for ever repaints
// the window many times a second, and with it the surfaces the video and the
// pages are drawn on: a tenth of a core at rest.
class BoundedAnimation : public QObject {
public:
    // Belongs to `movie`; starts it.
    BoundedAnimation(QMovie* movie, int rounds);

    // Plays `rounds` rounds again from where it is.
    void replay();

private:
    void frameShown(int frame);

    QMovie* m_movie;
    int m_rounds;
    int m_left;
};
