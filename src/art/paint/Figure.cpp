/*
 * Builds flat shapes as a function from a point to its signed distance, together with a box around
 * the shape. Each step copies the older function into a new one, so a chain of steps becomes
 * nested calls that run down to the basic shapes for every point asked about. Moving a figure
 * means moving the asked point the opposite way. The boxes are worked out at once, and since
 * Painter looks only near them, a box may be too large but never too small.
 */
#include "art/paint/Figure.h"

namespace quillory {
namespace {

Vec2 Heading(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

// Multiplies the two as complex numbers, which adds their angles: a heading of (0, 1) takes (1, 0)
// to (0, 1), a quarter turn anticlockwise.
Vec2 TurnedTo(Vec2 heading, Vec2 v) { return {heading.x * v.x - heading.y * v.y, heading.y * v.x + heading.x * v.y}; }

// Starts inside out, so that the first point sets both corners.
Rect BoundsOf(const std::vector<Vec2>& points) {
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

// The clamp keeps the nearest point between the two ends, and the tiny addend avoids dividing by
// zero when they coincide. The result stays squared so that callers take one root after the last
// segment.
float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const Vec2 away = point - from - along * Clamp01(glm::dot(point - from, along) / (glm::dot(along, along) + 1e-12f));
  return glm::dot(away, away);
}

}  // namespace

Figure Figure::At(Vec2 offset) const {
  return {[of = distance, offset](Vec2 p) { return of(p - offset); }, {bounds.min + offset, bounds.max + offset}};
}

// Boxes the four turned corners, so the box can outgrow the figure: a square of side 2 turned by
// 45 degrees gets one 2.83 wide, and turning it back does not shrink it.
Figure Figure::Turned(float degrees, Vec2 pivot) const {
  std::vector corners{bounds.min, bounds.At({1, 0}), bounds.max, bounds.At({0, 1})};
  for (Vec2& corner : corners) corner = pivot + TurnedTo(Heading(degrees), corner - pivot);
  return {[of = distance, back = Heading(-degrees), pivot](Vec2 p) { return of(pivot + TurnedTo(back, p - pivot)); },
          BoundsOf(corners)};
}

// The distance has to be scaled back up too: for a circle of radius 3 doubled, a point 8 away is
// asked about at 4, which gives 1, and then 2. The factor must be above 0.
Figure Figure::Scaled(float factor, Vec2 pivot) const {
  return {[of = distance, factor, pivot](Vec2 p) { return of(pivot + (p - pivot) / factor) * factor; },
          {pivot + (bounds.min - pivot) * factor, pivot + (bounds.max - pivot) * factor}};
}

// Left and right swap, so the old right side gives the new left one: a box from 1 to 3 mirrored
// about 0 runs from -3 to -1.
Figure Figure::Mirrored(float x) const {
  return {[of = distance, x](Vec2 p) {
            return of({2 * x - p.x, p.y});
          },
          {{2 * x - bounds.max.x, bounds.min.y}, {2 * x - bounds.min.x, bounds.max.y}}};
}

Figure Figure::Grown(float amount) const {
  return {[of = distance, amount](Vec2 p) { return of(p) - amount; }, {bounds.min - amount, bounds.max + amount}};
}

// Without its sign the distance is 0 on the edge alone, and growing that puts half the width on
// either side.
Figure Figure::Edge(float width) const {
  return Figure{[of = distance](Vec2 p) { return std::abs(of(p)); }, bounds}.Grown(width / 2);
}

// Starts at 1 because the figure itself is the first copy: a count of 4 adds turns of 90, 180 and
// 270 degrees.
Figure Figure::Around(int count, Vec2 pivot) const {
  Figure all = *this;
  for (int i = 1; i < count; ++i) all = all + Turned(360.f * float(i) / float(count), pivot);
  return all;
}

Figure Figure::Repeated(int count, Vec2 step) const {
  Figure all = *this;
  for (int i = 1; i < count; ++i) all = all + At(step * float(i));
  return all;
}

Figure operator+(const Figure& a, const Figure& b) {
  return {[first = a.distance, second = b.distance](Vec2 p) { return std::min(first(p), second(p)); },
          {glm::min(a.bounds.min, b.bounds.min), glm::max(a.bounds.max, b.bounds.max)}};
}

// Negating the distance turns the cut inside out, so what stays is inside one and outside the
// other. Cutting adds nothing, so the first box still holds.
Figure operator-(const Figure& a, const Figure& cut) {
  return {[kept = a.distance, lost = cut.distance](Vec2 p) { return std::max(kept(p), -lost(p)); }, a.bounds};
}

Figure operator&(const Figure& a, const Figure& b) {
  return {[first = a.distance, second = b.distance](Vec2 p) { return std::max(first(p), second(p)); },
          a.bounds.Intersection(b.bounds)};
}

Figure Circle(Vec2 center, float radius) {
  return {[=](Vec2 p) { return Distance(p, center) - radius; }, {center - radius, center + radius}};
}

// Exact on the axes and an estimate elsewhere: with radii 4 and 2, the point (6, 0) has a reach of
// 1.5 and gives 1.5 * 0.5 / 0.375 = 2. The centre is answered apart, as it would divide zero by
// zero.
Figure Ellipse(Vec2 center, Vec2 radii) {
  const auto distance = [=](Vec2 p) {
    const Vec2 unit = (p - center) / radii;
    const float reach = Length(unit);
    return reach < 1e-6f ? -std::min(radii.x, radii.y) : reach * (reach - 1) / Length(unit / radii);
  };
  return {distance, {center - radii, center + radii}};
}

// Outside, the length of the positive parts measures to a side or a corner; inside, the larger
// negative part picks the nearest side. The centre of a 10 by 6 rectangle gives -3, with or
// without a corner radius of 2.
Figure Rectangle(Vec2 min, Vec2 max, float cornerRadius) {
  const auto distance = [=, center = (min + max) / 2.f](Vec2 p) {
    const Vec2 beyond = glm::abs(p - center) - (max - center) + cornerRadius;
    return Length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - cornerRadius;
  };
  return {distance, {min, max}};
}

// Needs at least one point, and the box has to be taken before the points are moved away.
Figure Polygon(std::vector<Vec2> points) {
  const Rect bounds = BoundsOf(points);
  auto distance = [corners = std::move(points)](Vec2 p) {
    float nearest = kInfinity;
    bool isInside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      nearest = std::min(nearest, SquaredDistanceToSegment(p, from, to));
      // Each edge that crosses the level of the point to its right flips the answer. Comparing
      // with > on both ends counts a shared corner once and skips level edges, which would divide
      // by zero.
      if ((from.y > p.y) != (to.y > p.y)) isInside ^= p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y);
      from = to;
    }
    return isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
  };
  return {std::move(distance), bounds};
}

// A single point makes no segment, so its distance stays infinite and nothing shows.
Figure Stroke(std::vector<Vec2> points, float width) {
  const Rect bounds = BoundsOf(points);
  auto distance = [joints = std::move(points)](Vec2 p) {
    float nearest = kInfinity;
    for (size_t i = 1; i < joints.size(); ++i) {
      nearest = std::min(nearest, SquaredDistanceToSegment(p, joints[i - 1], joints[i]));
    }
    return std::sqrt(nearest);
  };
  return Figure{std::move(distance), bounds}.Grown(width / 2);
}

// Measures an arc centred on 0 degrees, where folding y leaves one end to test, then turns it into
// place: 0 to 90 is measured as -45 to 45 and turned by 45. The end must not come before the
// start, so an arc across the right runs from -60 to 60, not from 300. The box is that of the full
// circle, since the turned one began empty.
Figure Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
  const auto distance = [radius, end = Heading((toDegrees - fromDegrees) / 2)](Vec2 p) {
    p.y = std::abs(p.y);
    const bool isPastTheEnd = end.x * p.y > end.y * p.x;
    return isPastTheEnd ? Distance(p, end * radius) : std::abs(Length(p) - radius);
  };
  const Figure line = Figure{distance, {}}.Turned((fromDegrees + toDegrees) / 2).At(center);
  return Figure{line.distance, {center - radius, center + radius}}.Grown(width / 2);
}

// Even points are tips and odd ones notches, 180 / tips degrees apart: 36 for five tips.
Figure Star(Vec2 center, float tipRadius, float innerRadius, int tips) {
  std::vector<Vec2> points;
  points.reserve(2 * static_cast<size_t>(tips));
  for (int i = 0; i < 2 * tips; ++i) {
    points.push_back(center + Heading(90 + 180.f * float(i) / float(tips)) * (i % 2 == 0 ? tipRadius : innerRadius));
  }
  return Polygon(std::move(points));
}

}  // namespace quillory
