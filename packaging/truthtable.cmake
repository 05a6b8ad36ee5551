# truthtable: the truth-table test.
set(QUIZ_ID org.quizsuite.truthtable)
set(QUIZ_NAME "Truth Tables")
set(QUIZ_NAME_RU "Таблицы истинности")
set(QUIZ_SUMMARY "Fill in the truth tables of six logical formulas over three variables")
set(QUIZ_SUMMARY_RU "Заполните таблицы истинности шести логических формул от трёх переменных")
set(QUIZ_DESCRIPTION
    "A self-test in logic: a truth table over the variables A, B and C with eight rows and six formula columns. The pupil fills in all 48 cells with true or false, and the program gives the share of right cells as a percentage.")
set(QUIZ_DESCRIPTION_RU
    "Самопроверка по логике: таблица истинности от переменных A, B и C, восемь строк и шесть столбцов формул. Ученик заполняет все 48 клеток буквами И и Л, а программа сообщает долю верных клеток в процентах.")
set(QUIZ_CATEGORIES "Education;ComputerScience;")
set(QUIZ_KEYWORDS "logic;truth table;conjunction;disjunction;negation;computer science;")
set(QUIZ_KEYWORDS_RU "логика;таблица истинности;конъюнкция;дизъюнкция;отрицание;информатика;")
