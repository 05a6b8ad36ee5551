# triangletest: the right-triangle trigonometry test.
set(QUIZ_ID org.quizsuite.triangletest)
set(QUIZ_NAME "Trigonometry Test")
set(QUIZ_NAME_RU "Тест по тригонометрии")
set(QUIZ_SUMMARY "Three problems on the trigonometry of a right triangle")
set(QUIZ_SUMMARY_RU "Три задачи по тригонометрии прямоугольного треугольника")
set(QUIZ_DESCRIPTION
    "A self-test of three fixed problems on the right triangle ABC, drawn beside them: its angles, a side, and the sines, cosines, tangents and cotangents of its angles. Each problem the pupil ticks is graded and its answers are locked.")
set(QUIZ_DESCRIPTION_RU
    "Самопроверка из трёх задач о прямоугольном треугольнике ABC, нарисованном рядом: его углы, сторона, синусы, косинусы, тангенсы и котангенсы углов. Каждая отмеченная задача проверяется, и её ответы больше не меняются.")
set(QUIZ_CATEGORIES "Education;Math;")
set(QUIZ_KEYWORDS "trigonometry;sine;cosine;tangent;right triangle;geometry;")
set(QUIZ_KEYWORDS_RU "тригонометрия;синус;косинус;тангенс;прямоугольный треугольник;геометрия;")
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "Three problems on the right triangle ABC, drawn in the window, stand each in a frame of its own. Type the answers into the boxes (a decimal with a point, as in 0.5), tick the problems to be checked and press \"Проверить\".
Each ticked problem is graded in the result frame, and its answers can no longer be changed; the problems not ticked can be answered and checked later.")
set(QUIZ_USAGE_RU
    "Три задачи о прямоугольном треугольнике ABC, нарисованном в окне, стоят каждая в своей рамке. Впишите ответы в поля (десятичную дробь с точкой, как 0.5), отметьте задачи, которые нужно проверить, и нажмите «Проверить».
Каждая отмеченная задача проверяется, итог виден в рамке результата, и её ответы больше не меняются; неотмеченные задачи можно решить и проверить позже.")
