# arithdrill: the timed arithmetic drill.
set(QUIZ_ID org.quizsuite.arithdrill)
set(QUIZ_NAME "Arithmetic Drill")
set(QUIZ_NAME_RU "Устный счёт")
set(QUIZ_SUMMARY "Timed examples on the multiplication table or all four operations")
set(QUIZ_SUMMARY_RU "Примеры на время: таблица умножения или все четыре действия")
set(QUIZ_DESCRIPTION
    "A drill of random arithmetic examples against a countdown clock: the multiplication table, or a mix of addition, subtraction, multiplication and division. At the end the program counts the examples answered and solved.")
set(QUIZ_DESCRIPTION_RU
    "Тренажёр случайных примеров на время: таблица умножения или сложение, вычитание, умножение и деление вперемешку. В конце программа сообщает, сколько примеров решено верно из скольких.")
set(QUIZ_CATEGORIES "Education;Math;")
set(QUIZ_KEYWORDS "arithmetic;multiplication table;mental arithmetic;examples;mathematics;")
set(QUIZ_KEYWORDS_RU "арифметика;таблица умножения;устный счёт;примеры;математика;")
# How a pupil uses it, for the manual pages: one paragraph a line.
set(QUIZ_USAGE
    "Choose the kind of examples in the frame \"Проверка\": \"Таблици умножения\" for the multiplication table or \"Умение считать\" for all four operations. Type the length of the drill in minutes (5 at the start) and press \"Начать\". An example appears and a clock counts down; type the result and press \"Ввести\" for the next example.
When the time is up, a sentence tells how many examples were solved out of how many answered. \"Начать\" starts another drill; the counts run on for as long as the program stays open.")
set(QUIZ_USAGE_RU
    "В рамке «Проверка» выберите, какие будут примеры: «Таблици умножения» или «Умение считать» (все четыре действия). Впишите время в минутах (сначала 5) и нажмите «Начать». Появится пример, и часы начнут обратный отсчёт; впишите ответ и нажмите «Ввести», чтобы получить следующий пример.
Когда время выйдет, программа напишет, сколько примеров решено верно из скольких. «Начать» начинает счёт снова; число примеров копится, пока программа открыта.")
