object Form9: TForm9
  ClientWidth = 100
  ClientHeight = 20
  object Image1: TImage
    Picture = 'missing.jpg'
  end
end
