#include <gtest/gtest.h>

#include "board/Picture.h"

namespace pebblewalk {
namespace {

TEST(Picture, StartsWhiteWithBlackPenAndWhiteBrush) {
  Picture p(20, 10);
  EXPECT_EQ(p.Pen(), clBlack);
  EXPECT_EQ(p.Brush(), clWhite);
  EXPECT_EQ(p.PixelAt(19, 9), clWhite);
}

TEST(Picture, LineStopsShortOfItsEndPoint) {
  Picture p(10, 10);
  p.Line(2, 3, 7, 3);
  for (int x = 2; x < 7; ++x) EXPECT_EQ(p.PixelAt(x, 3), clBlack) << x;
  EXPECT_EQ(p.PixelAt(7, 3), clWhite);
  EXPECT_EQ(p.PixelAt(1, 3), clWhite);
}

TEST(Picture, RectangleCoversLeftTopInclusiveRightBottomExclusive) {
  Picture p(10, 10);
  p.SetPen(clBlue);
  p.SetBrush(clYellow);
  p.Rectangle(2, 2, 6, 5);
  EXPECT_EQ(p.PixelAt(2, 2), clBlue);    // outline inside the box
  EXPECT_EQ(p.PixelAt(5, 4), clBlue);    // right-1, bottom-1
  EXPECT_EQ(p.PixelAt(3, 3), clYellow);  // fill
  EXPECT_EQ(p.PixelAt(6, 4), clWhite);   // right is outside
  EXPECT_EQ(p.PixelAt(3, 5), clWhite);   // bottom is outside
  EXPECT_EQ(p.Pen(), clBlue);            // colours persist
  EXPECT_EQ(p.Brush(), clYellow);
}

TEST(Picture, EllipseStaysInsideItsBoxWithOutlineAndFill) {
  Picture p(60, 60);
  p.SetPen(clBlue);
  p.SetBrush(clYellow);
  p.Ellipse(10, 10, 60, 60);  // diameter 50
  EXPECT_EQ(p.PixelAt(35, 35), clYellow);
  EXPECT_EQ(p.PixelAt(10, 35), clBlue);  // leftmost column of the box
  EXPECT_EQ(p.PixelAt(59, 35), clBlue);  // rightmost column of the box
  EXPECT_EQ(p.PixelAt(35, 10), clBlue);
  EXPECT_EQ(p.PixelAt(35, 59), clBlue);
  EXPECT_EQ(p.PixelAt(9, 35), clWhite);
  EXPECT_EQ(p.PixelAt(11, 11), clWhite);  // corner of the box is outside the circle
}

TEST(Picture, DrawingOutsideThePictureIsClipped) {
  Picture p(10, 10);
  p.Ellipse(-25, -25, 25, 25);
  p.Rectangle(-100, -100, 3000, 3000);
  p.Line(-1000000, 3, 1000000, 3);
  p.Ellipse(-2000000000, 0, 2000000000, 10);
  EXPECT_EQ(p.PixelAt(0, 0), clWhite);  // inside the huge rectangle's fill
  EXPECT_EQ(p.PixelAt(0, 3), clBlack);  // the clipped line
  EXPECT_EQ(p.PixelAt(-1, -1), 0u);
}

}  // namespace
}  // namespace pebblewalk
