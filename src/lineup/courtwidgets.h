#pragma once
// The pieces of the Lineup Manager's court: the half-court picture with its
// position labels, the player names that are dragged onto it, and the drag's
// payload, which names the player by his PlayerId and his row.
#include <QLabel>
#include <QWidget>

#include <functional>
#include <vector>

class QMimeData;

namespace lineup {

// The grey textured background of the lineup windows: one tile, drawn tiled.
const QPixmap& windowBackground();
// Paints the background tiled from the widget's corner over what the paint
// event asks for.
void paintWindowBackground(QWidget* widget, const QPaintEvent* event);

// The payload of a dragged player name.
inline const QString kPlayerMimeType = QStringLiteral("application/x-brellix-lineup-player");
QMimeData* playerMimeData(qint16 playerId, int row);
// False when the data carries no player.
bool readPlayerMimeData(const QMimeData* data, qint16* playerId, int* row);

// Starts the drag of a player from `source`, with his name following the
// mouse; returns when the drag ends.
void runPlayerDrag(QWidget* source, QMimeData* data, const QString& shown);

// A press and a move past the drag distance with the left button: the start
// of a drag.
class DragGesture {
 public:
  void press(const QMouseEvent* event);
  // True once, when the move starts the drag.
  bool moved(const QMouseEvent* event);

 private:
  QPoint at_;
  bool armed_ = false;
};

// A court position: shows its name, or the player standing there, and takes
// the drop of a player name. A double-click sends its player to the bench; the
// player on it can be dragged to another position.
class CourtSlot : public QLabel {
  Q_OBJECT
 public:
  CourtSlot(int slot, QWidget* parent);
  int slot() const { return slot_; }
  // Shows a player's text (8 points) with his id and row, or the position's
  // name (12 points, row 0).
  void showCaption(const QString& text, bool player, qint16 playerId = 0, int row = 0);
  // Starts the drag; tests replace it, as a drag runs its own event loop.
  std::function<void(QMimeData*)> startDrag;
  bool showsPlayer() const { return player_; }
  // The design size as fractions of the court's side.
  void setPlace(double fx, double fy, double fw, double fh);
  void placeIn(const QRect& court);

 signals:
  void playerDropped(int slot, qint16 playerId, int row);
  void doubleClicked(int slot);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void setHighlight(bool on);
  int slot_;
  bool player_ = false;
  qint16 playerId_ = 0;
  int row_ = 0;
  DragGesture gesture_;
  bool highlight_ = false;
  double fx_ = 0, fy_ = 0, fw_ = 0, fh_ = 0;
};

// The half-court picture: tan ground, white lines, the centre circle at the
// top edge and the basket with key and three-point arc at the bottom. It
// keeps a square shape in the middle of its area and places its positions
// on it.
class CourtPicture : public QWidget {
 public:
  explicit CourtPicture(QWidget* parent = nullptr);
  void addSlot(CourtSlot* slot) { slots_.push_back(slot); }
  QRect courtRect() const;
  QSize sizeHint() const override { return {362, 362}; }
  QSize minimumSizeHint() const override { return {260, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<CourtSlot*> slots_;
};

// A player's name in the player list: pressing it tells the window (which
// makes the player available), dragging it carries the player to the court.
class PlayerName : public QLabel {
  Q_OBJECT
 public:
  PlayerName(int row, QWidget* parent);
  int row() const { return row_; }
  void setPlayerId(qint16 id) { playerId_ = id; }
  // Starts the drag; tests replace it, as a drag runs its own event loop.
  std::function<void(QMimeData*)> startDrag;

 signals:
  void pressed(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  int row_;
  qint16 playerId_ = 0;
  DragGesture gesture_;
};

}  // namespace lineup
