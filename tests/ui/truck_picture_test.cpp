// The truck picture is drawn under the wheel slots, stretched to the diagram's area (W x 328): its
// wheels must sit where the slots are, at the area's left and right edges, and nowhere else.
#include <QImage>

#include <gtest/gtest.h>

namespace {

struct PicturePoint {
    const char* where;
    double x; // in the 480 x 328 area the picture is drawn for
    double y;
    bool tire;
};

bool isTire(QRgb pixel) {
    return qAlpha(pixel) == 255 && qGray(pixel) < 80;
}

TEST(TruckPicture, WheelsSitUnderTheSlots) {
    const QImage picture(QStringLiteral(":/assets/truck_top_view.png"));
    ASSERT_FALSE(picture.isNull());
    const double scaleX = picture.width() / 480.0;
    const double scaleY = picture.height() / 328.0;
    const PicturePoint points[] = {
        {"front left", 37, 91, true},
        {"front right", 443, 91, true},
        {"rear left outer", 34, 239, true},
        {"rear left inner", 90, 239, true},
        {"rear right inner", 390, 239, true},
        {"rear right outer", 446, 239, true},
        {"left edge between axles", 30, 165, false},
        {"right edge between axles", 450, 165, false},
        {"left edge at the top", 30, 30, false},
        {"left edge at the bottom", 30, 300, false},
    };
    for (const PicturePoint& point : points) {
        const QRgb pixel = picture.pixel(int(point.x * scaleX), int(point.y * scaleY));
        EXPECT_EQ(isTire(pixel), point.tire) << point.where;
    }
}

} // namespace
