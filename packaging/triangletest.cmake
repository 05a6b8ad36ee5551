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
