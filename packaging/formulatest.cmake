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
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "The window shows the left-hand sides of seven formulas and a clock of five minutes that runs from the start. Type the right-hand side of each formula into the box beside it, with the Latin letters a and b, ^ for a power and no blanks, and press \"Ввод\" or Enter.
Each answer is then marked with a plus or a minus, and the share of right answers is shown as a percentage; when the five minutes run out, the answers are graded as they stand. The test is taken once: to take it again, start the program again.")
set(QUIZ_USAGE_RU
    "В окне левые части семи формул и часы на пять минут, которые идут с самого начала. Впишите в поле рядом с каждой формулой её правую часть латинскими буквами a и b, со знаком ^ для степени и без пробелов, и нажмите «Ввод» или Enter.
Каждый ответ отмечается плюсом или минусом, а доля верных ответов показывается в процентах; когда пять минут истекут, ответы проверяются такими, как есть. Тест проходят один раз: чтобы пройти его снова, запустите программу заново.")
