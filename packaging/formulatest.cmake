# formulatest: the test on the abbreviated multiplication formulas.
set(QUIZ_ID org.quizsuite.formulatest)
set(QUIZ_NAME "Multiplication Formulas Test")
set(QUIZ_NAME_RU "Формулы сокращённого умножения")
set(QUIZ_SUMMARY "Five-minute test on the abbreviated multiplication formulas")
set(QUIZ_SUMMARY_RU "Пятиминутный тест по формулам сокращённого умножения")
set(QUIZ_DESCRIPTION
    "A test of seven abbreviated multiplication formulas, such as the square of a sum, to be completed within five minutes. The answers are graded at the press of a button or when the time runs out.")
set(QUIZ_DESCRIPTION_RU
    "Тест из семи формул сокращённого умножения, например квадрата суммы, на пять минут. Ответы проверяются по нажатию кнопки или когда время истекает.")
set(QUIZ_CATEGORIES "Education;Math;")
set(QUIZ_KEYWORDS "algebra;formulas;square of a sum;difference of squares;test;mathematics;")
set(QUIZ_KEYWORDS_RU "алгебра;формулы;квадрат суммы;разность квадратов;тест;математика;")
